/*
 * Runs check_permission over the table from resolved_permissions and looks at each kind of answer.
 * A parameterized suite fixes which label and command pairs pass, single tests read the refusal
 * text or the scopes of a grant, and the last two sweep the allowed list itself. Most cases pass
 * the app-origin flag as true, so a result turns on the label and the command alone. The tests
 * only read the shared data, so they can run in any order.
 */
#include "permission_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "build_settings.hpp"
#include "platform_support.hpp"

namespace velquora::context {
namespace {

// One row of the grant table: `label` is passed as the window label, and `granted` says which
// alternative of the result must come back.
struct grant_case {
  std::string_view label;
  std::string_view command;
  bool granted;
  // GoogleTest finds this friend by argument-dependent lookup and prints a row as its label and
  // command instead of raw bytes.
  friend void PrintTo(const grant_case &c, std::ostream *os) { *os << c.label << " " << c.command; }
};

class WindowGrants : public testing::TestWithParam<grant_case> {};

TEST_P(WindowGrants, FollowTheCapability) {
  const auto [label, command, granted] = GetParam();
  // The origin flag stays true for every row, so a refusal here can only come from the label or
  // the command.
  const auto result = check_permission(resolved_permissions(), command, label, true);
  EXPECT_EQ(std::holds_alternative<permission_granted>(result), granted) << label << " " << command;
}

// The false rows sit close to granted ones. "desktop-document-12" fits the pattern
// "desktop-document-*", while "desktop-documents" has an "s" where the pattern wants a dash. The
// trailing space in "plugin:window|close " and the dropped prefix in "window|close" show that a
// name must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Capability, WindowGrants,
    testing::Values(grant_case{"main", "plugin:window|close", true},
                    grant_case{"widget", "plugin:window|start_dragging", true},
                    grant_case{"widget", "plugin:window|internal_toggle_maximize", true},
                    grant_case{"widget", "plugin:window|hide", true},
                    grant_case{"desktop-document-12", "plugin:dialog|save", true},
                    grant_case{"desktop-document-12", "plugin:http|fetch", true},
                    grant_case{"main", "plugin:opener|open_url", true},
                    grant_case{"desktop-documents", "plugin:dialog|save", false},
                    grant_case{"other", "plugin:window|close", false},
                    grant_case{"", "plugin:window|close", false},
                    grant_case{"main", "plugin:opener|open_path", false},
                    grant_case{"main", "plugin:window|create", false},
                    grant_case{"main", "plugin:window|set_size", false},
                    grant_case{"main", "plugin:window|set_position", false},
                    grant_case{"main", "plugin:window|set_focus", false},
                    grant_case{"main", "plugin:fs|read_file", false},
                    grant_case{"main", "plugin:window|close ", false},
                    grant_case{"main", "window|close", false},
                    grant_case{"main", "save_file", false}));

// The message is compared whole, because it must carry both the command and the window label
// exactly as the caller gave them.
TEST(PermissionCheck, RefusalNamesTheCommandAndTheWindow) {
  const auto result = check_permission(resolved_permissions(), "plugin:fs|read_file", "main", true);
  ASSERT_TRUE(std::holds_alternative<permission_refused>(result));
  EXPECT_EQ(std::get<permission_refused>(result).message, "command plugin:fs|read_file not allowed on window main");
}

// "plugin:window|close" on "main" is granted in the table above, so the false origin flag is the
// only thing that can cause this refusal. The longer message tells the two kinds of refusal apart.
TEST(PermissionCheck, RefusesPagesOutsideTheAppOrigin) {
  const auto result = check_permission(resolved_permissions(), "plugin:window|close", "main", false);
  ASSERT_TRUE(std::holds_alternative<permission_refused>(result));
  EXPECT_EQ(std::get<permission_refused>(result).message,
            "command plugin:window|close not allowed on window main for a page outside the app origin");
}

// Fetch carries a command scope and no group scope, so permits_url rests on the command scope
// alone.
TEST(PermissionCheck, FetchIsScopedToTheProductOrigin) {
  const auto result = check_permission(resolved_permissions(), "plugin:http|fetch", "main", true);
  ASSERT_TRUE(std::holds_alternative<permission_granted>(result));
  const auto granted = std::get<permission_granted>(result);
  ASSERT_NE(granted.command_scope, nullptr);
  EXPECT_EQ(granted.global_scope, nullptr);
  const std::string origin = build::product_origin;
  EXPECT_TRUE(granted.permits_url(origin + "/download/releases.json"));
  EXPECT_FALSE(granted.permits_url("https://evil.test/download/releases.json"));
  // The appended text carries on the host name instead of starting a path. A scope that compared
  // only the leading characters of the address would let it through.
  EXPECT_FALSE(granted.permits_url(origin + ".evil.test/"));
  EXPECT_FALSE(granted.permits_url("file:///etc/passwd"));
}

TEST(PermissionCheck, FetchReachesTheDevelopmentServiceDownloadsOnlyInDevelopmentBuilds) {
  // std::get throws when the call was refused, so a lost grant fails the test here without a
  // separate assertion.
  const auto granted = std::get<permission_granted>(check_permission(resolved_permissions(), "plugin:http|fetch", "main", true));
  const std::string dev = build::dev_http_origin;
  // A build with no development origin has nothing to append paths to, so this branch checks that
  // a loopback download address is refused and stops.
  if (dev.empty()) {
    EXPECT_FALSE(granted.permits_url("http://127.0.0.1:3000/download/releases.json"));
    return;
  }
  EXPECT_TRUE(granted.permits_url(dev + "/download/releases.json"));
  // Same origin as the line above but another path: the development scope covers the downloads,
  // not the whole service.
  EXPECT_FALSE(granted.permits_url(dev + "/api/auth/me"));
  EXPECT_FALSE(granted.permits_url(dev + ".evil.test/download/releases.json"));
}

// The mirror image of fetch: the command itself has no scope, and the one that applies comes from
// the "opener" entry of global_scopes. The label is "widget", so the group scope is shown to reach
// a window other than "main".
TEST(PermissionCheck, OpenerUsesTheGroupScope) {
  const auto result = check_permission(resolved_permissions(), "plugin:opener|open_url", "widget", true);
  ASSERT_TRUE(std::holds_alternative<permission_granted>(result));
  const auto granted = std::get<permission_granted>(result);
  EXPECT_EQ(granted.command_scope, nullptr);
  ASSERT_NE(granted.global_scope, nullptr);
  for (std::string_view url : {"mailto:a@b.c", "tel:10086", "http://example.com/", "https://example.com/x"}) {
    EXPECT_TRUE(granted.permits_url(url)) << url;
  }
  // Each address has a scheme outside the four permitted above, so the scope must not fall back to
  // accepting unknown schemes.
  for (std::string_view url : {"file:///etc/passwd", "javascript:alert(1)", "data:text/plain,x", "ftp://x/"}) {
    EXPECT_FALSE(granted.permits_url(url)) << url;
  }
}

// Being allowed to run a command and being allowed to use a URL are separate answers. This grant
// succeeds with no scope at all, and permits_url must then say no rather than treat a missing
// scope as no limit.
TEST(PermissionCheck, UnscopedGrantPermitsNoUrl) {
  const auto result = check_permission(resolved_permissions(), "plugin:dialog|message", "main", true);
  ASSERT_TRUE(std::holds_alternative<permission_granted>(result));
  EXPECT_FALSE(std::get<permission_granted>(result).permits_url("https://www.velquora.com/"));
}

TEST(UrlScope, DenyWinsOverAllow) {
  // url_scope holds spans, not copies, so both arrays have to live as long as the scope built from
  // them.
  constexpr std::string_view allow[] = {"https://**"};
  constexpr std::string_view deny[] = {"https://evil.test/**"};
  const url_scope scope{allow, deny};
  EXPECT_TRUE(scope.permits("https://example.com/"));
  EXPECT_FALSE(scope.permits("https://evil.test/x"));
}

// Pins the shape of the generated table. A change to the capability that adds or drops a command,
// group, window pattern or scope has to be matched here.
TEST(ResolvedPermissions, Grant108CommandsInTwelveGroupsToTheThreeWindowPatterns) {
  const auto &data = resolved_permissions();
  EXPECT_EQ(data.identifier, "default");
  ASSERT_EQ(data.allowed.size(), 108u);
  std::set<std::string_view> groups;
  for (const auto &grant : data.allowed) {
    ASSERT_TRUE(grant.command.starts_with("plugin:")) << grant.command;
    // 7 is the length of "plugin:". In "plugin:window|close" the bar is at 13, so six characters
    // from 7 give "window". The set keeps each group once.
    groups.insert(grant.command.substr(7, grant.command.find('|') - 7));
    // std::span has no equality operator, so the patterns are copied into a vector to compare
    // them, order included.
    const std::vector<std::string_view> windows(grant.windows.begin(), grant.windows.end());
    EXPECT_EQ(windows, (std::vector<std::string_view>{"desktop-document-*", "main", "widget"}));
    // Checks both directions at once: fetch must have a command scope and every other grant must
    // have none.
    EXPECT_EQ(grant.scope != nullptr, grant.command == "plugin:http|fetch") << grant.command;
    // One label for each of the three window patterns, so every grant is also tried through
    // check_permission and not just read from the table.
    for (std::string_view label : {"main", "widget", "desktop-document-3"}) {
      EXPECT_TRUE(std::holds_alternative<permission_granted>(check_permission(resolved_permissions(), grant.command, label, true)));
    }
  }
  EXPECT_EQ(groups.size(), 12u);
  EXPECT_TRUE(std::is_sorted(data.allowed.begin(), data.allowed.end(),
                             [](const auto &a, const auto &b) { return a.command < b.command; }));
  ASSERT_EQ(data.global_scopes.size(), 1u);
  EXPECT_EQ(data.global_scopes[0].group, "opener");
}

TEST(PlatformSupport, MacOnlyMenuHooksAndTrayHaveNoLinuxMeaning) {
  std::vector<std::string_view> unsupported;
  for (const auto &grant : resolved_permissions().allowed) {
    if (!has_linux_meaning(grant.command)) unsupported.push_back(grant.command);
  }
  // Two menu hooks plus eleven tray commands, written as a sum so that a mismatch points at one of
  // the two groups.
  EXPECT_EQ(unsupported.size(), 2u + 11u);
  EXPECT_FALSE(has_linux_meaning("plugin:menu|set_as_help_menu_for_nsapp"));
  EXPECT_FALSE(has_linux_meaning("plugin:menu|set_as_windows_menu_for_nsapp"));
  EXPECT_FALSE(has_linux_meaning("plugin:tray|new"));
  // Shows that the menu group is not ruled out as a whole: only the two names ending in
  // "_for_nsapp" are.
  EXPECT_TRUE(has_linux_meaning("plugin:menu|set_as_app_menu"));
  EXPECT_TRUE(has_linux_meaning("plugin:window|close"));
}

}  // namespace
}  // namespace velquora::context
