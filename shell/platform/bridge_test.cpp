#include "bridge.hpp"

#include <array>

#include <gtest/gtest.h>

#include "context/permission_data.hpp"

namespace velquora::platform::bridge {
namespace {

const std::array<std::string, 2> origins{"velquora://localhost", "http://localhost:1420/"};

struct origin_case {
  std::string_view page;
  bool allowed;
};

class PageMayCall : public testing::TestWithParam<origin_case> {};

TEST_P(PageMayCall, AnswersOnlyTheAppAndDevOrigins) {
  auto [page, allowed] = GetParam();
  EXPECT_EQ(page_may_call(page, origins), allowed) << page;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageMayCall, testing::Values(
    origin_case{"velquora://localhost/", true},
    origin_case{"velquora://localhost/login?from=wechat#top", true},
    origin_case{"VELQUORA://LocalHost/app", true},
    origin_case{"http://localhost:1420/desktop-widget.html", true},
    origin_case{"velquora://localhost.evil.example/", false},
    origin_case{"velquora://evil/", false},
    origin_case{"http://localhost/", false},  // the dev origin needs its port
    origin_case{"http://localhost:1421/", false},
    origin_case{"https://localhost:1420/", false},
    origin_case{"https://www.velquora.com/login", false},
    origin_case{"about:blank", false},
    origin_case{"data:text/html,hi", false},
    origin_case{"", false}));

TEST(ReadCall, TakesCommandAndArgumentsWhenTheNonceMatches) {
  auto c = read_call(R"({"id":1,"cmd":"save_file","args":{"path":"/tmp/a","bytes":[]},"nonce":"n1"})", "n1");
  ASSERT_TRUE(std::holds_alternative<call>(c));
  EXPECT_EQ(std::get<call>(c).command, "save_file");
  EXPECT_EQ(std::get<call>(c).args, nlohmann::json::parse(R"({"path":"/tmp/a","bytes":[]})"));
}

TEST(ReadCall, TreatsMissingArgumentsAsAnEmptyObject) {
  auto c = read_call(R"({"cmd":"toggle_widget","nonce":"n1"})", "n1");
  ASSERT_TRUE(std::holds_alternative<call>(c));
  EXPECT_EQ(std::get<call>(c).args, nlohmann::json::object());
}

struct rejected_case {
  std::string_view message;
  std::string_view text;
};

class ReadCallRejects : public testing::TestWithParam<rejected_case> {};

TEST_P(ReadCallRejects, WithAPlainText) {
  auto [message, text] = GetParam();
  auto c = read_call(message, "n1");
  ASSERT_TRUE(std::holds_alternative<command_error>(c)) << message;
  EXPECT_EQ(std::get<command_error>(c).message, text) << message;
}

INSTANTIATE_TEST_SUITE_P(Messages, ReadCallRejects, testing::Values(
    rejected_case{R"({"cmd":"toggle_widget","args":{},"nonce":"n2"})", "this page may not call the shell"},
    rejected_case{R"({"cmd":"toggle_widget","args":{}})", "this page may not call the shell"},
    rejected_case{R"({"cmd":"toggle_widget","args":{},"nonce":1})", "this page may not call the shell"},
    rejected_case{R"({"args":{},"nonce":"n1"})", "malformed command message"},
    rejected_case{R"({"cmd":7,"nonce":"n1"})", "malformed command message"},
    rejected_case{R"({"cmd":"save_file","args":[1],"nonce":"n1"})", "the arguments of save_file must be a JSON object"},
    rejected_case{R"(["toggle_widget"])", "malformed command message"},
    rejected_case{"not json", "malformed command message"}));

TEST(ReadCall, RefusesEveryMessageWhenTheWindowHasNoNonce) {
  auto c = read_call(R"({"cmd":"toggle_widget","args":{},"nonce":""})", "");
  EXPECT_TRUE(std::holds_alternative<command_error>(c));
}

TEST(Reply, CarriesTheValueOrThePlainError) {
  EXPECT_EQ(reply(command_result{nlohmann::json(nullptr)}), nlohmann::json::parse(R"({"ok":true,"value":null})"));
  EXPECT_EQ(reply(command_result{nlohmann::json("desktop-document-1")}),
            nlohmann::json::parse(R"({"ok":true,"value":"desktop-document-1"})"));
  EXPECT_EQ(reply(command_result{command_error{"Invalid print window"}}),
            nlohmann::json::parse(R"({"ok":false,"error":"Invalid print window"})"));
}

TEST(PageScript, CarriesTheNonceAsAQuotedArgument) {
  const std::string script = page_script("0123abcd");
  EXPECT_NE(script.find("__VELQUORA_INTERNALS__"), std::string::npos);
  EXPECT_TRUE(script.ends_with("(\"0123abcd\");\n")) << script.substr(script.size() - 40);
}

struct route_case {
  std::string_view command;
  std::string_view label;
  bool origin_is_app;
  std::string_view group;  // empty: refused with `text`
  std::string_view text;
};

class RoutePluginCall : public testing::TestWithParam<route_case> {};

TEST_P(RoutePluginCall, ChecksTheCapabilityBeforeAnyPlugin) {
  const auto c = GetParam();
  auto routed = route_plugin_call(context::resolved_permissions(), c.command, c.label, c.origin_is_app);
  if (c.group.empty()) {
    ASSERT_TRUE(std::holds_alternative<command_error>(routed)) << c.command;
    EXPECT_EQ(std::get<command_error>(routed).message, c.text);
  } else {
    ASSERT_TRUE(std::holds_alternative<plugin_target>(routed)) << std::get<command_error>(routed).message;
    EXPECT_EQ(std::get<plugin_target>(routed).group, c.group);
    EXPECT_EQ(std::get<plugin_target>(routed).command, c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, RoutePluginCall, testing::Values(
    route_case{"plugin:window|hide", "widget", true, "window", "hide"},
    route_case{"plugin:http|fetch_read_body", "desktop-document-3", true, "http", "fetch_read_body"},
    route_case{"plugin:opener|open_url", "main", true, "opener", "open_url"},
    route_case{"plugin:fs|read_file", "main", true, "", "command plugin:fs|read_file not allowed on window main"},
    route_case{"plugin:opener|open_path", "main", true, "", "command plugin:opener|open_path not allowed on window main"},
    route_case{"plugin:window|create", "main", true, "", "command plugin:window|create not allowed on window main"},
    route_case{"plugin:window|hide", "stranger", true, "", "command plugin:window|hide not allowed on window stranger"},
    route_case{"plugin:window|hide", "main", false, "",
               "command plugin:window|hide not allowed on window main for a page outside the app origin"},
    route_case{"plugin:window", "main", true, "", "command plugin:window not allowed on window main"},
    route_case{"plugin:tray|new", "main", true, "", "not supported on this platform"},
    route_case{"plugin:menu|set_as_help_menu_for_nsapp", "widget", true, "", "not supported on this platform"}));

TEST(NewNonce, IsFreshEachTime) {
  const std::string a = new_nonce();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, new_nonce());
}

}  // namespace
}  // namespace velquora::platform::bridge
