/*
 * Checks the origin rules with tables of addresses, run against one fixed pair of allowed origins.
 * The two parameterised suites cover which pages count as the app's and which navigations may
 * enter it; a plain test covers the user-script pattern. A new case is one more row in a table.
 */
#include "app_origin.hpp"

#include <array>

#include <gtest/gtest.h>

namespace velquora::policy {
namespace {

// One entry has neither port nor trailing slash and the other has both, so the tests also show
// that a path in the list does not matter.
const std::array<std::string, 2> origins{"velquora://localhost", "http://localhost:1420/"};

struct origin_case {
  std::string_view page;
  bool app;
};

class OnAppOrigin : public testing::TestWithParam<origin_case> {};

TEST_P(OnAppOrigin, AcceptsOnlyTheAppAndDevOrigins) {
  auto [page, app] = GetParam();
  // The address is printed on failure, since the name of a parameterised test shows only an index.
  EXPECT_EQ(on_app_origin(page, origins), app) << page;
}

INSTANTIATE_TEST_SUITE_P(Pages, OnAppOrigin, testing::Values(
    origin_case{"velquora://localhost/", true},
    origin_case{"velquora://localhost/login?from=wechat#top", true},
    origin_case{"VELQUORA://LocalHost/app", true},
    origin_case{"http://localhost:1420/desktop-widget.html", true},
    origin_case{"velquora://localhost.evil.example/", false},
    origin_case{"velquora://evil/", false},
    origin_case{"velquora://user@evil/", false},
    origin_case{"http://localhost/", false},  // the dev origin needs its port
    origin_case{"http://localhost:1421/", false},
    origin_case{"https://localhost:1420/", false},
    origin_case{"http://127.0.0.1:1420/", false},
    origin_case{"https://www.velquora.com/login", false},
    origin_case{"about:blank", false},
    origin_case{"data:text/html,hi", false},
    origin_case{"velquora:/login", false},
    origin_case{"", false}));

TEST(InjectionPattern, NamesSchemeAndHostOfEveryPage) {
  EXPECT_EQ(injection_pattern("velquora://localhost"), "velquora://localhost/*");
  // Port 1420 is dropped from the pattern, so it covers localhost on any port.
  EXPECT_EQ(injection_pattern("http://localhost:1420/"), "http://localhost/*");
  EXPECT_EQ(injection_pattern("not a url"), "");
}

// `committed` is the page now shown and `target` the address it wants to go to.
struct entry_case {
  std::string_view target;
  std::string_view committed;
  bool allowed;
};

class AppEntry : public testing::TestWithParam<entry_case> {};

TEST_P(AppEntry, OnlyAppPagesSendTheWindowIntoAnAppRoute) {
  auto [target, committed, allowed] = GetParam();
  EXPECT_EQ(app_entry_allowed(target, committed, origins), allowed) << target << " from " << committed;
}

// The refused rows all lead from an outside page, about:blank included, to an app address. An
// empty `committed` is let through because no page has asked yet.
INSTANTIATE_TEST_SUITE_P(Navigations, AppEntry, testing::Values(
    entry_case{"velquora://localhost/", "", true},  // the window's first page
    entry_case{"velquora://localhost/todo", "velquora://localhost/", true},
    entry_case{"http://localhost:1420/login", "http://localhost:1420/", true},
    entry_case{"velquora://localhost/?token=x&source=ios", "http://127.0.0.1:8080/", false},
    entry_case{"velquora://localhost/login?from=x", "https://open.weixin.qq.com/connect", false},
    entry_case{"http://localhost:1420/?token=x&source=ios", "https://example.com/", false},
    entry_case{"velquora://localhost/", "about:blank", false},
    entry_case{"https://example.com/", "http://127.0.0.1:8080/", true},  // outside pages may go anywhere outside
    entry_case{"https://open.weixin.qq.com/", "velquora://localhost/login", true}));

}  // namespace
}  // namespace velquora::policy
