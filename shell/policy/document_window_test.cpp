/*
 * Tests the four concerns of document windows: numbering, labels, the payload script and the
 * navigation filter. The payload tests check the exact text for simple input, and for harder input
 * strip the assignment and parse the JSON back. The navigation cases are a table of addresses with
 * the expected verdict.
 */
#include "document_window.hpp"

#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velquora::policy {
namespace {

// The only test that takes numbers, so the process's first number is seen here.
TEST(DocumentNumbers, StartAtOneAndStayUniqueAcrossThreads) {
  EXPECT_EQ(next_document_number(), 1u);
  EXPECT_EQ(next_document_number(), 2u);

  // Each thread appends only to its own vector, so the counter is all they share. The outer vector
  // has its full size before the first thread starts, which keeps the captured references valid.
  std::vector<std::vector<std::uint64_t>> taken(8);
  std::vector<std::thread> threads;
  for (auto &mine : taken)
    threads.emplace_back([&mine] {
      for (int i = 0; i < 1000; ++i) mine.push_back(next_document_number());
    });
  // Every thread has to finish before its vector is read.
  for (auto &t : threads) t.join();
  std::set<std::uint64_t> all;
  for (const auto &mine : taken) all.insert(mine.begin(), mine.end());
  // Eight threads take 1000 numbers each, and a duplicate would shrink the set. As 1 and 2 are
  // gone already, the bounds 3 and 8002 leave room for exactly 8000 values, so there are no gaps
  // either.
  EXPECT_EQ(all.size(), 8000u);
  EXPECT_EQ(*all.begin(), 3u);
  EXPECT_EQ(*all.rbegin(), 8002u);
}

TEST(DocumentLabels, AreThePrefixAndTheNumber) {
  EXPECT_EQ(document_label(1), "desktop-document-1");
  // The largest 64-bit number, to show that it is printed as unsigned and in full.
  EXPECT_EQ(document_label(18446744073709551615u), "desktop-document-18446744073709551615");
}

TEST(DocumentLabels, RecogniseOnlyLabelsStartingWithThePrefix) {
  // Whatever follows the prefix is not examined, so a label with no number or with a letter still
  // counts.
  for (std::string_view label : {"desktop-document-1", "desktop-document-", "desktop-document-x"})
    EXPECT_TRUE(is_document_label(label)) << label;
  for (std::string_view label : {"main", "widget", "desktop-document", "Desktop-document-1", "", "x-desktop-document-1"})
    EXPECT_FALSE(is_document_label(label)) << label;
}

// Cuts the assignment off the front and the semicolon off the end, which is the extra 1 in the
// length, and parses what is left as JSON.
nlohmann::json payload_of(const std::string &script) {
  constexpr std::string_view prefix = "window.__VELQUORA_DOCUMENT__ = ";
  EXPECT_TRUE(script.starts_with(prefix)) << script;
  EXPECT_TRUE(script.ends_with(";")) << script;
  return nlohmann::json::parse(script.substr(prefix.size(), script.size() - prefix.size() - 1));
}

TEST(DocumentPayloadScript, IsCompactWithSortedKeys) {
  EXPECT_EQ(document_payload_script("<p>\"hi\"</p>", true),
            R"(window.__VELQUORA_DOCUMENT__ = {"autoPrint":true,"html":"<p>\"hi\"</p>"};)");
  EXPECT_EQ(document_payload_script("", false), R"(window.__VELQUORA_DOCUMENT__ = {"autoPrint":false,"html":""};)");
}

TEST(DocumentPayloadScript, CarriesTheDocumentUnchanged) {
  // Each string holds something that JSON or script text must escape or could mangle: quotes,
  // backslashes, line ends, a closing script tag, multi-byte characters. The one with a nul byte
  // gives its length, 12, because the literal would otherwise end after "nul ".
  for (std::string html : {
           std::string{"<p class=\"a\">it's</p>"},
           std::string{"C:\\path\\to\\file \\n not a newline"},
           std::string{"line 1\nline 2\r\n\ttabbed"},
           std::string{"<script>var a = '</script>';</script>"},
           std::string{"导出预览 · 溪笺 — 日本語 한국어 😀"},
           std::string{"nul \0 inside", 12},
           std::string{"\u2028\u2029"},
       }) {
    auto payload = payload_of(document_payload_script(html, false));
    EXPECT_EQ(payload.at("html").get<std::string>(), html);
    // autoPrint and html, and nothing besides.
    EXPECT_EQ(payload.size(), 2u);
  }
}

TEST(DocumentPayloadScript, ReplacesInvalidUtf8InsteadOfThrowing) {
  // The literal is split because a hex escape takes in every hex digit after it, and "b" and "c"
  // are hex digits.
  const std::string html = "a\xff" "b\xc3" "c\xe4\xbd";  // stray byte, cut two- and three-byte sequences
  std::string script;
  ASSERT_NO_THROW(script = document_payload_script(html, true));
  auto text = payload_of(script).at("html").get<std::string>();
  // EF BF BD is U+FFFD in UTF-8. Only the stray byte's replacement is fixed exactly; the number of
  // replacements for the cut sequences is left open.
  EXPECT_TRUE(text.starts_with("a\xEF\xBF\xBD" "b")) << text;
  EXPECT_EQ(text.find('\xff'), std::string::npos);
  EXPECT_NE(text.find("c"), std::string::npos);
}

struct navigation_case {
  std::string_view address;
  bool allowed;
};

class DocumentNavigation : public testing::TestWithParam<navigation_case> {};

TEST_P(DocumentNavigation, StaysOnTheAppHosts) {
  auto [address, allowed] = GetParam();
  EXPECT_EQ(document_navigation_allowed(address), allowed) << address;
}

// Several refused addresses contain "localhost" outside the host: in the path or as the first
// label of another domain. Under the URL Standard a backslash in an https address acts as a slash,
// so that case has the host evil.example, and a file address with the host localhost ends up with
// an empty host.
INSTANTIATE_TEST_SUITE_P(Addresses, DocumentNavigation, testing::Values(
    navigation_case{"velquora://localhost/desktop-print.html", true},
    navigation_case{"velquora://localhost/desktop-print.html?x=1#y", true},
    navigation_case{"http://localhost:1420/desktop-print.html", true},   // the loopback name on another port
    navigation_case{"https://localhost:8443/", true},
    navigation_case{"https://www.velquora.com/", false},
    navigation_case{"https://example.com/localhost", false},
    navigation_case{"https://localhost.example.com/", false},
    navigation_case{"http://127.0.0.1:1420/", false},                    // only the name, not the address
    navigation_case{"https://evil.example\\@localhost/", false},
    navigation_case{"about:blank", false},
    navigation_case{"data:text/html,<p>hi</p>", false},
    navigation_case{"file:///etc/passwd", false},
    navigation_case{"file://localhost/etc/passwd", false},
    navigation_case{"velquora:///desktop-print.html", false},
    navigation_case{"", false}));

}  // namespace
}  // namespace velquora::policy
