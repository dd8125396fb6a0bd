// serve_app_request over the fixture table in testdata/dist.
#include <gtest/gtest.h>

#include "file_table.hpp"

namespace velquora::context {
namespace {

// One request: `path` is appended to the app origin, and `served` names the table entry that must
// answer it, which often differs from the path.
struct serve_case {
  std::string_view path;       // after the app origin
  std::string_view served;     // the key whose bytes come back
  std::string_view type;
  // The quotes keep the row with an empty path visible in test output.
  friend void PrintTo(const serve_case &c, std::ostream *os) { *os << '"' << c.path << '"'; }
};

class ServeAppRequest : public testing::TestWithParam<serve_case> {};

TEST_P(ServeAppRequest, AnswersWithTheFirstPresentKeyAndItsType) {
  const auto [path, served, type] = GetParam();
  const auto &files = embedded_files();
  const auto answer = serve_app_request(files, "velquora://localhost", "velquora://localhost" + std::string{path});
  // The expected bytes are looked up in the same table under the served key, so rows need not
  // repeat file contents and a wrong fallback shows up as different bytes.
  EXPECT_EQ(answer.bytes, files.lookup(served)) << path;
  EXPECT_EQ(answer.content_type, type) << path;
}

// Rows cover how a request becomes a key. "/login?redirect=/app&x=1" loses its query, finds no
// page of its own and falls back to "/index.html". "/download" and "/download/" reach the same
// index page. In the "/images/" row with escapes, "%20" becomes a space before the lookup.
// "/assets/missing-Zz9.js" is answered with the entry page and so is typed "text/html" despite its
// ending. "/../index.html" must not climb above the root.
INSTANTIATE_TEST_SUITE_P(
    Requests, ServeAppRequest,
    testing::Values(
        serve_case{"/", "/index.html", "text/html"},
        serve_case{"", "/index.html", "text/html"},
        serve_case{"/app", "/index.html", "text/html"},
        serve_case{"/todo", "/index.html", "text/html"},
        serve_case{"/admin/dashboard", "/index.html", "text/html"},
        serve_case{"/login?redirect=/app&x=1", "/index.html", "text/html"},
        serve_case{"/download/", "/download/index.html", "text/html"},
        serve_case{"/download", "/download/index.html", "text/html"},
        serve_case{"/features/todo/", "/features/todo/index.html", "text/html"},
        serve_case{"/guide", "/guide.html", "text/html"},  // the static page, before the entry page
        serve_case{"/download/download.mjs?v=desktop-3.0.2", "/download/download.mjs", "text/javascript"},
        serve_case{"/assets/app-Fx1.js#x", "/assets/app-Fx1.js", "text/javascript"},
        serve_case{"/assets/missing-Zz9.js", "/index.html", "text/html"},
        serve_case{"/download/catalog.d.mts", "/download/catalog.d.mts", "text/html"},
        serve_case{"/download/linux.svg", "/download/linux.svg", "image/svg+xml"},
        serve_case{"/download/releases.json", "/download/releases.json", "application/json"},
        serve_case{"/sitemap.xml", "/sitemap.xml", "text/xml"},
        serve_case{"/assets/icons.woff", "/assets/icons.woff", "application/font-woff"},
        serve_case{"/assets/icons.woff2", "/assets/icons.woff2", "application/font-woff"},
        serve_case{"/images/scene-1.png", "/images/scene-1.png", "image/png"},
        serve_case{"/images/%E8%AF%B4%E6%98%8E%201.txt", "/images/说明 1.txt", "text/plain"},
        serve_case{"/empty.txt", "/empty.txt", "text/plain"},
        serve_case{"/../index.html", "/index.html", "text/html"}));

}  // namespace
}  // namespace velquora::context
