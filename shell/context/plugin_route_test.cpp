/*
 * Drives route_plugin_call with the real resolved permissions through one table of calls. Each row
 * expects either a group and command pair or an exact refusal text, and the test picks its branch
 * by whether the row names a group.
 */
#include "plugin_route.hpp"

#include <gtest/gtest.h>

#include "permission_data.hpp"

namespace velquora::context {
namespace {

// `text` has two uses: the refusal message when `group` is empty, otherwise the command name
// expected after the bar.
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
  auto routed = route_plugin_call(resolved_permissions(), c.command, c.label, c.origin_is_app);
  if (c.group.empty()) {
    ASSERT_TRUE(std::holds_alternative<route_refused>(routed)) << c.command;
    EXPECT_EQ(std::get<route_refused>(routed).message, c.text);
  } else {
    // The streamed message is evaluated only when the assertion fails, and then the variant holds
    // route_refused, so this std::get does not throw on a passing row.
    ASSERT_TRUE(std::holds_alternative<plugin_target>(routed)) << std::get<route_refused>(routed).message;
    EXPECT_EQ(std::get<plugin_target>(routed).group, c.group);
    EXPECT_EQ(std::get<plugin_target>(routed).command, c.text);
  }
}

// "plugin:window" has no bar and is turned away by the permission check, before the router looks
// for one. "plugin:tray|new" on "main" passes that check, since the platform message can only come
// after it. "plugin:fs|read_file" gets the capability's message because the check fails first.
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
    route_case{"plugin:event|listen", "main", true, "event", "listen"},  // granted; its group answers for itself
    route_case{"plugin:menu|set_as_help_menu_for_nsapp", "widget", true, "", "not supported on this platform"}));

}  // namespace
}  // namespace velquora::context
