/*
 * Checks the bridge rules that need neither a window nor WebKit: reading a message, shaping a
 * reply, building the page script, making a nonce and answering permission requests. Rejected
 * messages and permission requests come from tables, one call per row. The reading tests use "n1"
 * as the window's nonce, except the one where the window has none.
 */
#include "bridge.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace velquora::platform::bridge {
namespace {

TEST(ReadCall, TakesCommandAndArgumentsWhenTheNonceMatches) {
  // read_call does not look at the id; the resulting call holds only the command and its
  // arguments.
  auto c = read_call(R"({"id":1,"cmd":"save_file","args":{"path":"/tmp/a","bytes":[]},"nonce":"n1"})", "n1");
  // ASSERT ends the test here on a rejection, since std::get would throw on the other alternative.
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
  // The exact text the page receives, so rewording a rejection in the bridge means changing it
  // here too.
  std::string_view text;
};

class ReadCallRejects : public testing::TestWithParam<rejected_case> {};

TEST_P(ReadCallRejects, WithAPlainText) {
  auto [message, text] = GetParam();
  auto c = read_call(message, "n1");
  ASSERT_TRUE(std::holds_alternative<command_error>(c)) << message;
  EXPECT_EQ(std::get<command_error>(c).message, text) << message;
}

// The first three rows fail on the nonce: wrong, absent, not a string. The next two pass it and
// fail on the command, and the sixth on its arguments. The last two are not JSON objects and are
// rejected before the nonce is looked at.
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
  // The two nonces are equal here, so it is the test for an empty one that refuses, not the
  // comparison.
  auto c = read_call(R"({"cmd":"toggle_widget","args":{},"nonce":""})", "");
  EXPECT_TRUE(std::holds_alternative<command_error>(c));
}

TEST(Reply, CarriesTheValueOrThePlainError) {
  // A command without a result still succeeds, and its null has to arrive under the value key.
  EXPECT_EQ(reply(command_result{nlohmann::json(nullptr)}), nlohmann::json::parse(R"({"ok":true,"value":null})"));
  EXPECT_EQ(reply(command_result{nlohmann::json("desktop-document-1")}),
            nlohmann::json::parse(R"({"ok":true,"value":"desktop-document-1"})"));
  EXPECT_EQ(reply(command_result{command_error{"Invalid print window"}}),
            nlohmann::json::parse(R"({"ok":false,"error":"Invalid print window"})"));
}

TEST(PageScript, CarriesTheNonceAsAQuotedArgument) {
  const std::string script = page_script("0123abcd");
  EXPECT_NE(script.find("__VELQUORA_INTERNALS__"), std::string::npos);
  // Without the quotes, 0123abcd would not be a valid script argument.
  EXPECT_TRUE(script.ends_with("(\"0123abcd\");\n")) << script.substr(script.size() - 40);
}

TEST(NewNonce, IsFreshEachTime) {
  const std::string a = new_nonce();
  // Two hex digits for each of 16 bytes.
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, new_nonce());
}

struct permission_case {
  permission_kind kind;
  std::string_view committed;
  permission_answer answer;
};

class AnswerPermission : public testing::TestWithParam<permission_case> {};

TEST_P(AnswerPermission, GrantsThePositionToAppPagesOnly) {
  // An app origin and a dev server, the pair that bridge_origins() returns when a dev source is
  // configured.
  const std::vector<std::string> origins{"velquora://localhost", "http://localhost:1420"};
  auto [kind, committed, answer] = GetParam();
  EXPECT_EQ(answer_permission(kind, committed, origins), answer) << committed;
}

// An origin has to match as a whole: port 1421 is not 1420, and a host that merely begins with
// "localhost" is a different host. The last two rows pair an app page with a foreign one and
// expect the same answer, because the kind alone decides there.
INSTANTIATE_TEST_SUITE_P(Pages, AnswerPermission, testing::Values(
  permission_case{permission_kind::geolocation, "velquora://localhost/app", permission_answer::allow},
  permission_case{permission_kind::geolocation, "http://localhost:1420/app?x=1", permission_answer::allow},
  permission_case{permission_kind::geolocation, "http://localhost:1421/app", permission_answer::deny},  // another port
  permission_case{permission_kind::geolocation, "http://127.0.0.1:47861/page.html", permission_answer::deny},
  permission_case{permission_kind::geolocation, "velquora://localhost.evil/app", permission_answer::deny},
  permission_case{permission_kind::geolocation, "", permission_answer::deny},  // nothing committed yet
  permission_case{permission_kind::other, "velquora://localhost/app", permission_answer::webkit_default},
  permission_case{permission_kind::other, "https://example.com/", permission_answer::webkit_default}));

}  // namespace
}  // namespace velquora::platform::bridge
