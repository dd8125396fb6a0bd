/*
 * Runs rows of pattern, text and expected verdict through url_pattern_matches and
 * window_pattern_matches. Both parameterised suites share the match_case row type, and each test
 * body unpacks one row and compares the verdict. The URL rows are grouped by the kind of scope
 * they stand for, the window rows cover plain labels. A separate test keeps the matcher's running
 * time bounded for a pattern of many stars.
 */
#include "url_pattern.hpp"

#include <gtest/gtest.h>

#include "window_pattern.hpp"

namespace velquora::context {
namespace {

struct match_case {
  std::string_view pattern;
  std::string_view text;
  bool matches;
  // GoogleTest finds this by argument-dependent lookup and uses it to print a row as its pattern
  // and text.
  friend void PrintTo(const match_case &c, std::ostream *os) { *os << c.pattern << " ~ " << c.text; }
};

// The fixture holds no state; it lets one test body run over several named sets of rows.
class UrlPattern : public testing::TestWithParam<match_case> {};

TEST_P(UrlPattern, MatchesTheCanonicalUrl) {
  const auto [pattern, url, matches] = GetParam();
  EXPECT_EQ(url_pattern_matches(pattern, url), matches) << pattern << " ~ " << url;
}

// The slash before the stars closes the host. Without it the pattern would also accept a longer
// host that merely begins with the product's.
constexpr std::string_view k_product = "https://www.velquora.com/**";

// Port 443 disappears in the canonical form, while 8443 stays and meets the pattern's slash, so
// that row fails. A product name before "@" is user information and is dropped, which leaves the
// other host to be compared. Product addresses inside a path or query fail because the match is
// anchored at the first character.
INSTANTIATE_TEST_SUITE_P(
    ProductScope, UrlPattern,
    testing::Values(
        match_case{k_product, "https://www.velquora.com/download/releases.json", true},
        match_case{k_product, "https://www.velquora.com/download/releases.json?t=1#x", true},
        match_case{k_product, "https://www.velquora.com", true},
        match_case{k_product, "https://www.velquora.com?x=1", true},
        match_case{k_product, "https://WWW.Velquora.COM/a", true},
        match_case{k_product, "HTTPS://www.velquora.com/a", true},
        match_case{k_product, "https://www.velquora.com:443/a", true},
        match_case{k_product, "https://www.velquora.com:8443/a", false},
        match_case{k_product, "https://evil.test/download/releases.json", false},
        match_case{k_product, "https://www.velquora.com.evil.test/", false},
        match_case{k_product, "https://www.velquora.com@evil.test/", false},
        match_case{k_product, "https://user@www.velquora.com/a", true},
        match_case{k_product, "https://a@b@www.velquora.com/", false},
        match_case{k_product, "https://evil.test\\@www.velquora.com/", false},
        match_case{k_product, "https://evil.test/https://www.velquora.com/", false},
        match_case{k_product, "https://evil.test?https://www.velquora.com/", false},
        match_case{k_product, "http://www.velquora.com/a", false},
        match_case{k_product, "file:///etc/passwd", false},
        match_case{k_product, " https://www.velquora.com/a", false},
        match_case{k_product, "https://www.velquora.com/a b", false},
        match_case{k_product, "https://www.velquora.com\t/a", false},
        match_case{k_product, "", false}));

// The star in "mailto:*" has to cross the slash in "week/plan", which it may because no "//"
// follows the scheme. In the last row the escape ends after 01, since "t" is not a hexadecimal
// digit, so the text is a control character followed by "tel:1".
INSTANTIATE_TEST_SUITE_P(
    OpenerScope, UrlPattern,
    testing::Values(match_case{"mailto:*", "mailto:someone@example.com", true},
                    match_case{"mailto:*", "mailto:a@b.c?subject=week/plan", true},
                    match_case{"mailto:*", "MAILTO:a@b.c", true},
                    match_case{"tel:*", "tel:+86-10-1234-5678", true},
                    match_case{"http://**", "http://example.com", true},
                    match_case{"http://**", "http://example.com/a/b?c=d#e", true},
                    match_case{"https://**", "https://[::1]:8443/x", true},
                    match_case{"https://**", "http://example.com", false},
                    match_case{"http://**", "http:/example.com", false},
                    match_case{"http://**", "http:///path", false},
                    match_case{"http://**", "file:///etc/passwd", false},
                    match_case{"https://**", "javascript:alert(1)", false},
                    match_case{"https://**", "data:text/html,<script>alert(1)</script>", false},
                    match_case{"http://**", "httpx://example.com", false},
                    match_case{"mailto:*", "mailto", false},
                    match_case{"tel:*", "\x01tel:1", false}));

// With "//" after the scheme a single star stops at a slash. The second row fails on the slash in
// "a/b.js"; in the third the first star would have to take "evil.test/" to reach ".velquora.com".
INSTANTIATE_TEST_SUITE_P(
    SingleStar, UrlPattern,
    testing::Values(match_case{"https://*.velquora.com/*", "https://cdn.velquora.com/a.js", true},
                    match_case{"https://*.velquora.com/*", "https://cdn.velquora.com/a/b.js", false},
                    match_case{"https://*.velquora.com/*", "https://evil.test/.velquora.com/a", false}));

TEST(UrlPattern, ManyStarsAgainstALongAddressEndInTime) {
  // Found by fuzzing: a backtracking matcher takes exponential time here.
  std::string pattern = "https://x/";
  for (int i = 0; i < 16; ++i) pattern += "*a";
  const std::string address = "https://x/" + std::string(300, 'a') + "b";
  // No "c" occurs in the address, so a backtracking matcher would try every way to spread the
  // letters over the stars. The table in wildcard_match settles it with 45 by 312 entries.
  EXPECT_FALSE(url_pattern_matches(pattern + "*c", address));
  EXPECT_TRUE(url_pattern_matches(pattern + "*b", address));
}

class WindowPattern : public testing::TestWithParam<match_case> {};

TEST_P(WindowPattern, MatchesTheWholeLabel) {
  const auto [pattern, label, matches] = GetParam();
  EXPECT_EQ(window_pattern_matches(pattern, label), matches) << pattern << " ~ " << label;
}

// Labels are compared as they stand, so "Main" differs from "main". The star may take nothing,
// which lets "*" match an empty label, and it crosses the slash in "1/2".
INSTANTIATE_TEST_SUITE_P(
    Labels, WindowPattern,
    testing::Values(match_case{"desktop-document-*", "desktop-document-12", true},
                    match_case{"desktop-document-*", "desktop-document-1/2", true},
                    match_case{"desktop-document-*", "desktop-documents", false},
                    match_case{"desktop-document-*", "my-desktop-document-1", false},
                    match_case{"main", "main", true}, match_case{"main", "main2", false},
                    match_case{"main", "Main", false}, match_case{"main", "", false},
                    match_case{"*", "", true}, match_case{"a*b*c", "aXbYc", true},
                    match_case{"a*b*c", "aXbY", false}));

}  // namespace
}  // namespace velquora::context
