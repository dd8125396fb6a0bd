#include "asset_resolver.hpp"

#include <gtest/gtest.h>

namespace velquora::context {
namespace {

constexpr std::string_view k_origin = "velquora://localhost";

struct key_case {
  std::string_view uri;
  std::string_view key;
  friend void PrintTo(const key_case &c, std::ostream *os) { *os << c.uri; }
};

class RequestedKey : public testing::TestWithParam<key_case> {};

TEST_P(RequestedKey, NamesTheTableKeyOfTheRequest) {
  const auto [uri, key] = GetParam();
  EXPECT_EQ(requested_key(k_origin, uri), key) << uri;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RequestedKey,
    testing::Values(
        key_case{"velquora://localhost/", "/index.html"},  // root
        key_case{"velquora://localhost", "/index.html"},   // empty path
        key_case{"velquora://localhost/app", "/app"},      // an app route; falls back later
        key_case{"velquora://localhost/admin/dashboard", "/admin/dashboard"},
        key_case{"velquora://localhost/download/", "/download"},  // one trailing slash dropped
        key_case{"velquora://localhost/features/todo/", "/features/todo"},
        key_case{"velquora://localhost/a//", "/a/"},  // only one
        key_case{"velquora://localhost/download/download.mjs?v=desktop-3.0.2", "/download/download.mjs"},
        key_case{"velquora://localhost/login?from=%2Fapp#top", "/login"},
        key_case{"velquora://localhost/guide#intro?x=1", "/guide"},  // cut at the first of ? and #
        key_case{"velquora://localhost/?next=/app", "/index.html"},
        key_case{"velquora://localhost/images/%E8%AF%B4%E6%98%8E%201.txt", "/images/说明 1.txt"},
        key_case{"velquora://localhost/a%2Fb", "/a/b"},     // decoded after the slash was looked at
        key_case{"velquora://localhost/x%2F", "/x/"},
        key_case{"velquora://localhost/bad%FFbyte", "/bad\uFFFDbyte"},
        key_case{"velquora://localhost/100%", "/100%"},     // malformed escapes stay
        key_case{"velquora://localhost/%zz%4", "/%zz%4"},
        key_case{"velquora://localhost/../outside", "/../outside"},  // only ever a table key
        key_case{"velquora://localhost:443/app", "/app"},   // the origin spelled otherwise
        key_case{"/assets/app.js", "/assets/app.js"},      // a bare path
        key_case{"assets/app.js", "/assets/app.js"},
        key_case{"\x8a/x", "/\uFFFD/x"}));                  // found by fuzzing: stays valid UTF-8

TEST(CandidateKeys, TryKeyThenPageThenFolderIndexThenEntryPage) {
  const std::array<std::string, 4> expected{"/guide", "/guide.html", "/guide/index.html", "/index.html"};
  EXPECT_EQ(candidate_keys("/guide"), expected);
}

}  // namespace
}  // namespace velquora::context
