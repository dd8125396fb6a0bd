// The real front end as linked into the shell.
#include <gtest/gtest.h>

#include "brotli_file_table.hpp"
#include "script_hash.hpp"

namespace velquora::context {
namespace {

// The address is the bare origin with "/", which names the key "/index.html". Looking for "<html"
// instead of comparing the whole page lets the front end change without touching this test.
TEST(EmbeddedDist, ServesTheEntryPageAtTheRoot) {
  const auto answer = serve_app_request(embedded_files(), "velquora://localhost", "velquora://localhost/");
  EXPECT_EQ(answer.content_type, "text/html");
  EXPECT_NE(answer.bytes.find("<html"), std::string::npos);
}

// These are looked up by exact key. A request through serve_app_request could be answered with the
// entry page, which would hide a window page that is absent from the build.
TEST(EmbeddedDist, HoldsTheWindowPages) {
  for (std::string_view key : {"/index.html", "/desktop-widget.html", "/desktop-print.html"}) {
    EXPECT_TRUE(embedded_files().lookup(key)) << key;
  }
}

// Hashes are recomputed from the decompressed scripts. Multisets ignore order but count repeats,
// so two scripts with equal bytes must contribute two equal hashes.
TEST(EmbeddedDist, EveryScriptHashMatchesItsScript) {
  std::multiset<std::string> expected;
  for (const auto &entry : embedded_table().entries()) {
    // The lookup can be dereferenced because the key comes from the table's own entries.
    if (is_script_key(entry.key)) expected.insert(script_hash(*embedded_table().lookup(entry.key)));
  }
  const auto hashes = embedded_table().script_hashes();
  // Without this, a table with neither scripts nor hashes would pass the comparison below.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(std::multiset<std::string>(hashes.begin(), hashes.end()), expected);
}

// The public web site travels in the same table: its pages, site files and media answer by path.
struct site_case {
  std::string_view path;       // after the app origin
  std::string_view type;
  std::string_view contains;   // a text the served file holds; empty for media
  friend void PrintTo(const site_case &c, std::ostream *os) { *os << '"' << c.path << '"'; }
};

class EmbeddedSite : public testing::TestWithParam<site_case> {};

// A path that is absent from the table can be answered with the entry page, which is non-empty
// text/html. For the HTML rows the type and size checks would not notice that, so the text and the
// final comparison have to.
TEST_P(EmbeddedSite, ServesThePublicSiteFromTheSameBuild) {
  const auto [path, type, contains] = GetParam();
  const auto answer = serve_app_request(embedded_files(), "velquora://localhost", "velquora://localhost" + std::string{path});
  EXPECT_EQ(answer.content_type, type) << path;
  EXPECT_FALSE(answer.bytes.empty()) << path;
  // An empty `contains` is found at position 0, so for media rows this line always passes and the
  // other checks carry the test.
  EXPECT_NE(answer.bytes.find(contains), std::string::npos) << path << " lacks " << contains;
  // Only the entry page itself may come back as the entry page.
  EXPECT_NE(answer.bytes, *embedded_files().lookup("/index.html")) << path;
}

// The texts must match the built site exactly, so a changed page title or sitemap entry means
// changing its row. The rows also cover address handling: "/download/" loses its trailing slash
// before lookup, and "?v=3.0.3" is cut off, leaving "/download/download.mjs".
INSTANTIATE_TEST_SUITE_P(
    Site, EmbeddedSite,
    testing::Values(
        site_case{"/download/", "text/html", "<title>下载 Velquora 溪笺｜网页版、桌面端与手机端</title>"},
        site_case{"/features/", "text/html", "<title>时间记录怎么开始｜Velquora 溪笺使用介绍</title>"},
        site_case{"/features/todo/", "text/html", "<title>待办清单与专注计时｜Velquora 溪笺</title>"},
        site_case{"/features/journal/", "text/html", "<title>日记、每日复盘与每周回顾｜Velquora 溪笺印记</title>"},
        site_case{"/index-seo.html", "text/html", "<title>Velquora 溪笺｜时间记录、待办清单与日记复盘</title>"},
        site_case{"/guide", "text/html", "velquora-guide:init"},
        site_case{"/robots.txt", "text/plain", "Disallow: /api"},
        site_case{"/sitemap.xml", "text/xml", "<lastmod>2026-10-18</lastmod>"},
        site_case{"/download/download.mjs?v=3.0.3", "text/javascript", "import"},
        site_case{"/download/releases.json", "application/json", "\"platforms\""},
        site_case{"/download/icons/app-store.svg", "image/svg+xml", "<svg"},
        site_case{"/download/mini-program.png", "image/png", ""},
        site_case{"/velquora-icon.png", "image/png", ""},
        site_case{"/velquora-logo.png", "image/png", ""},
        site_case{"/favicon.ico", "image/vnd.microsoft.icon", ""},
        site_case{"/images/landing/background.mp4", "video/mp4", ""},
        site_case{"/images/landing/background-poster.webp", "image/webp", ""}));

}  // namespace
}  // namespace velquora::context
