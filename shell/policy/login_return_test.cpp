/*
 * Table tests for two functions: oauth_return decides whether an address counts as a sign-in or
 * binding return on the product host, and app_route_for_return rewrites an address onto the app
 * origin. Each table row runs as its own test case, so new behaviour is covered by adding a row.
 * One further test checks oauth_return against the configured product origin instead of the
 * literal host.
 */
#include "login_return.hpp"

#include <gtest/gtest.h>

#include "build_settings.hpp"

namespace velquora::policy {
namespace {

constexpr std::string_view product_host = "www.velquora.com";
constexpr std::string_view app_origin = "velquora://localhost";

struct return_case {
  std::string_view address;
  bool intercepted;
};

class OauthReturn : public testing::TestWithParam<return_case> {};

TEST_P(OauthReturn, RecognisesReturnAddresses) {
  auto [address, intercepted] = GetParam();
  // gtest numbers the rows by default, so the streamed address is what identifies a failing one.
  EXPECT_EQ(oauth_return(address, product_host), intercepted) << address;
}

// Keys depend on the path: from or error for /login, bind_success or bind_error for /settings,
// temp_token for /wechat-bind. The key may follow others, as in tab=a&bind_error=x, and is
// compared after decoding: %66 is f, so %66rom counts as from.
INSTANTIATE_TEST_SUITE_P(Returns, OauthReturn, testing::Values(
    return_case{"https://www.velquora.com/login?from=wechat", true},
    return_case{"https://www.velquora.com/login?error=denied", true},
    return_case{"https://www.velquora.com/settings?bind_success=1", true},
    return_case{"https://www.velquora.com/settings?tab=a&bind_error=x", true},
    return_case{"https://www.velquora.com/wechat-bind?temp_token=abc#done", true},
    return_case{"https://www.velquora.com:8443/login?from=x", true},          // port ignored
    return_case{"https://someone@www.velquora.com/login?from=x", true},       // userinfo ignored
    return_case{"https://WWW.Velquora.com/login?from=x", true},               // https hosts are lower case
    return_case{"https://www.velquora.com/login?%66rom=x", true},             // decoded key
    return_case{"https://www.velquora.com/login?code=x", false},              // neither from nor error
    return_case{"https://www.velquora.com/login", false},
    return_case{"https://www.velquora.com/login?", false},
    return_case{"https://www.velquora.com/settings?from=x", false},           // keys belong to their path
    return_case{"https://www.velquora.com/wechat-bind?from=x", false},
    return_case{"http://www.velquora.com/login?from=x", false},
    return_case{"https://velquora.com/login?from=x", false},                  // another host
    return_case{"https://www.velquora.com.evil.example/login?from=x", false},
    return_case{"https://www.velquora.com/login/?from=x", false},             // trailing slash
    return_case{"https://www.velquora.com/Login?from=x", false},              // path case
    return_case{"https://www.velquora.com/app/login?from=x", false},
    return_case{"https://evil.example\\@www.velquora.com/login?from=x", false},
    return_case{"velquora://localhost/login?from=x", false},
    return_case{"not a url", false}));

// Runs in suite OauthReturn, while the table runs as Returns/OauthReturn, so the filter
// OauthReturn.* selects this test alone.
TEST(OauthReturn, MatchesTheHostOfTheBuiltProductOrigin) {
  auto origin = context::parse_url(build::product_origin);
  // Must be fatal, because the next line dereferences the parsed origin and its host.
  ASSERT_TRUE(origin && origin->host) << build::product_origin;
  EXPECT_TRUE(oauth_return(std::string{build::product_origin} + "/login?from=wechat", *origin->host));
}

struct route_case {
  std::string_view address;
  std::optional<std::string> route;
};

class AppRouteForReturn : public testing::TestWithParam<route_case> {};

TEST_P(AppRouteForReturn, KeepsPathAndRawQueryAndDropsTheFragment) {
  auto [address, route] = GetParam();
  EXPECT_EQ(app_route_for_return(address, app_origin), route) << address;
}

// No recognised key is needed for a route: /login#from has no query at all and still gets one.
// Escapes survive unchanged, so %74 is not turned into t. An address without scheme and host gives
// nullopt.
INSTANTIATE_TEST_SUITE_P(Routes, AppRouteForReturn, testing::Values(
    route_case{"https://www.velquora.com/wechat-bind?temp_token=abc#frag", "velquora://localhost/wechat-bind?temp_token=abc"},
    route_case{"https://www.velquora.com/login?z=1&from=a%20b+c&a=%E4%BD%A0",
               "velquora://localhost/login?z=1&from=a%20b+c&a=%E4%BD%A0"},    // order and encoding kept
    route_case{"https://www.velquora.com/login?", "velquora://localhost/login?"},  // a bare "?" stays
    route_case{"https://www.velquora.com/login#from", "velquora://localhost/login"},
    route_case{"https://www.velquora.com/se%74tings?bind_error=x", "velquora://localhost/se%74tings?bind_error=x"},
    route_case{"https://www.velquora.com", "velquora://localhost/"},
    route_case{"/login?from=x", std::nullopt}));

}  // namespace
}  // namespace velquora::policy
