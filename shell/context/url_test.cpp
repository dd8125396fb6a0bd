/*
 * Pins down how parse_url splits an address, what it refuses, and which origin origin_of derives.
 * Accepted addresses are rows that spell out each expected part, refused ones are bare strings,
 * and origins sit in a local table walked by a loop. The accepted rows keep a missing part
 * distinct from one that is present but empty.
 */
#include "url.hpp"

#include <gtest/gtest.h>

namespace velquora::context {
namespace {

using opt = std::optional<std::string>;

// For the optional fields {} means the part is absent and "" that it is there but empty: an
// address ending in "?" has an empty query, one without "?" has none.
struct parse_case {
  std::string_view text;
  std::string scheme;
  opt userinfo;
  opt host;
  std::optional<std::uint16_t> port;
  std::string path;
  opt query;
  opt fragment;
};

class ParseUrl : public testing::TestWithParam<parse_case> {};

TEST_P(ParseUrl, SplitsAnAddressIntoItsParts) {
  const auto &c = GetParam();
  auto parsed = parse_url(c.text);
  // ASSERT ends the test here on a refusal; the lines below dereference the result and must not
  // run without one.
  ASSERT_TRUE(parsed) << c.text;
  EXPECT_EQ(parsed->scheme, c.scheme) << c.text;
  EXPECT_EQ(parsed->userinfo, c.userinfo) << c.text;
  EXPECT_EQ(parsed->host, c.host) << c.text;
  EXPECT_EQ(parsed->port, c.port) << c.text;
  EXPECT_EQ(parsed->path, c.path) << c.text;
  EXPECT_EQ(parsed->query, c.query) << c.text;
  EXPECT_EQ(parsed->fragment, c.fragment) << c.text;
}

// The scheme is lowered, and so is an http(s) host, but user information and path keep their case.
// With two "@" the split falls at the last one; it is canonical_url that refuses such a user part.
// Percent escapes stay encoded, and only the first "?" starts the query, so a later one may sit in
// the fragment. An http(s) address without a path gets "/", whereas the custom scheme keeps it
// empty. For file, "localhost" turns into an empty host.
INSTANTIATE_TEST_SUITE_P(Addresses, ParseUrl, testing::Values(
    parse_case{"https://www.velquora.com/login?from=wechat#top", "https", {}, "www.velquora.com", {}, "/login",
               "from=wechat", "top"},
    parse_case{"HTTPS://User:Pw@WWW.Velquora.COM:8443/Login", "https", "User:Pw", "www.velquora.com", 8443,
               "/Login", {}, {}},
    parse_case{"https://a@b@host.example/", "https", "a@b", "host.example", {}, "/", {}, {}},
    parse_case{"http://localhost:1420", "http", {}, "localhost", 1420, "/", {}, {}},
    parse_case{"https://host.example?", "https", {}, "host.example", {}, "/", "", {}},
    parse_case{"https://host.example/p?#", "https", {}, "host.example", {}, "/p", "", ""},
    parse_case{"https://host.example/a%2Fb?x=%41&y#f?g", "https", {}, "host.example", {}, "/a%2Fb", "x=%41&y",
               "f?g"},
    parse_case{"http://[::1]:3000/api", "http", {}, "[::1]", 3000, "/api", {}, {}},
    parse_case{"velquora://localhost/desktop-print.html", "velquora", {}, "localhost", {}, "/desktop-print.html",
               {}, {}},
    parse_case{"velquora://LocalHost", "velquora", {}, "LocalHost", {}, "", {}, {}},  // opaque host keeps case
    parse_case{"about:blank", "about", {}, {}, {}, "blank", {}, {}},
    parse_case{"data:text/html,<p>x</p>", "data", {}, {}, {}, "text/html,<p>x</p>", {}, {}},
    parse_case{"file://localhost/etc/hosts", "file", {}, "", {}, "/etc/hosts", {}, {}},
    parse_case{"https://host.example/%E4%BD%A0", "https", {}, "host.example", {}, "/%E4%BD%A0", {}, {}}));

class RefuseUrl : public testing::TestWithParam<std::string_view> {};

TEST_P(RefuseUrl, RefusesWhatItCannotReadLikeABrowser) { EXPECT_FALSE(parse_url(GetParam())) << GetParam(); }

// The double backslash is one backslash in the tested text. The last two rows show that a
// bracketed host must be closed and may not run on into other text.
INSTANTIATE_TEST_SUITE_P(Addresses, RefuseUrl, testing::Values(
    "",
    "/login?from=x",                          // relative
    "//host.example/login",                   // relative
    "1http://host.example/",                  // scheme must start with a letter
    "https:host.example/login",               // http(s) needs an authority
    "https:///login",                         // empty host
    "https://host.example:99999/",            // port out of range
    "https://host.example:8a/",               // port not a number
    "https://evil.example\\@localhost/",      // a backslash is a slash to browsers
    "https://www%2Evelquora.com/login",       // browsers decode the host first
    "https://www.velquorá.com/",              // non-ASCII host
    "https://host.example/a b",               // space
    "https://host.example/\n",                // control
    "http://[::1/",                           // unclosed literal
    "http://[::1]x/"));

TEST(OriginOf, GivesSchemeHostAndTheEffectivePort) {
  using o = origin;
  // An origin holds the effective port: 80 or 443 when http or https names none, and -1 for the
  // custom scheme without one. Unlike parse_url, origin_of lowers the custom scheme's host too. A
  // file address parses but has no origin.
  const std::pair<std::string_view, std::optional<origin>> cases[] = {
      {"velquora://localhost/login?from=x", o{"velquora", "localhost", -1}},
      {"VELQUORA://LocalHost", o{"velquora", "localhost", -1}},
      {"http://localhost:1420/", o{"http", "localhost", 1420}},
      {"http://localhost/", o{"http", "localhost", 80}},
      {"https://www.velquora.com:443/a", o{"https", "www.velquora.com", 443}},
      {"https://user@www.velquora.com/", o{"https", "www.velquora.com", 443}},
      {"http://[::1]:3000/api", o{"http", "[::1]", 3000}},
      {"about:blank", std::nullopt},
      {"file:///etc/hosts", std::nullopt},
      {"https://evil.example\\@localhost/", std::nullopt},
      {"", std::nullopt}};
  for (const auto &[address, expected] : cases) EXPECT_EQ(origin_of(address), expected) << address;
  // Case and the written default port make no difference to an origin, but the scheme does even
  // when host and port agree.
  EXPECT_EQ(origin_of("http://localhost/"), origin_of("http://LOCALHOST:80/x"));
  EXPECT_NE(origin_of("http://localhost:1420/"), origin_of("https://localhost:1420/"));
}

}  // namespace
}  // namespace velquora::context
