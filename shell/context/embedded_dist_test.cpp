// The real front end as linked into the shell.
#include <gtest/gtest.h>

#include "brotli_file_table.hpp"
#include "script_hash.hpp"

namespace velquora::context {
namespace {

TEST(EmbeddedDist, ServesTheEntryPageAtTheRoot) {
  const auto answer = serve_app_request(embedded_files(), "velquora://localhost", "velquora://localhost/");
  EXPECT_EQ(answer.content_type, "text/html");
  EXPECT_NE(answer.bytes.find("<html"), std::string::npos);
}

TEST(EmbeddedDist, HoldsTheWindowPages) {
  for (std::string_view key : {"/index.html", "/desktop-widget.html", "/desktop-print.html"}) {
    EXPECT_TRUE(embedded_files().lookup(key)) << key;
  }
}

TEST(EmbeddedDist, EveryScriptHashMatchesItsScript) {
  std::multiset<std::string> expected;
  for (const auto &entry : embedded_table().entries()) {
    if (is_script_key(entry.key)) expected.insert(script_hash(*embedded_table().lookup(entry.key)));
  }
  const auto hashes = embedded_table().script_hashes();
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(std::multiset<std::string>(hashes.begin(), hashes.end()), expected);
}

}  // namespace
}  // namespace velquora::context
