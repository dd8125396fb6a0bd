/*
 * Checks the choice of content type at three levels: the full decision from path and bytes, the
 * extension table alone, and the signature check alone on content it must leave undecided. The
 * first two run from case tables, so a new rule is covered by adding a row. The full cases are
 * built so that path and content often disagree, which shows which of them wins.
 */
#include "content_type.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content_signature.hpp"

namespace velquora::context {
namespace {

using namespace std::string_literals;

struct type_case {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits or
  // underscores.
  std::string_view name;
  std::string_view path;
  // Owned rather than a view, because many rows build it from a temporary "..."s string that a
  // view would outlive. That suffix also keeps zero bytes, which a plain literal would be cut at.
  std::string bytes;
  std::string_view type;
  // Keeps binary content out of the test output by printing the name in its place.
  friend void PrintTo(const type_case &c, std::ostream *os) { *os << c.name; }
};

class ContentType : public testing::TestWithParam<type_case> {};

TEST_P(ContentType, ComesFromSvgPathThenSignatureThenExtension) {
  const auto &c = GetParam();
  EXPECT_EQ(content_type_for(c.path, c.bytes), c.type) << c.path;
}

// Some rows pin the order of the rules. "/assets/missing.js" holding HTML is text/html, because
// content beats the extension, while "/download/linux.svg" stays an SVG despite its XML
// declaration. "BMW and more text" is 17 bytes, enough for a BMP header, but the size read from "W
// an" is far larger, so the .txt extension decides.
INSTANTIATE_TEST_SUITE_P(
    Files, ContentType,
    testing::Values(
        type_case{"SvgByPathOverXmlSignature", "/download/linux.svg", "<?xml version=\"1.0\"?><svg/>", "image/svg+xml"},
        type_case{"EntryPageForMissingScript", "/assets/missing.js", "<!doctype html><html></html>", "text/html"},
        type_case{"HtmlAfterWhiteSpaceAndComment", "/download", "\n  <!-- page -->\n<html>", "text/html"},
        type_case{"HtmlTagAnyCase", "/x.json", "<Body class=a>", "text/html"},
        type_case{"TagMustEndThere", "/x.txt", "<Bold>", "text/plain"},
        type_case{"XmlDeclaration", "/sitemap.xml", "<?xml version=\"1.0\"?><urlset/>", "text/xml"},
        type_case{"Png", "/logo.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "image/png"},
        type_case{"Jpeg", "/qr.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF"s, "image/jpeg"},
        type_case{"Webp", "/bg.webp", "RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
        type_case{"Ico", "/favicon.ico", "\0\0\1\0\1\0"s, "image/vnd.microsoft.icon"},
        type_case{"IcoByExtension", "/favicon.ico", "not an icon", "image/vnd.microsoft.icon"},
        type_case{"Woff", "/assets/icons.woff", "wOFF\0\1\0\0"s, "application/font-woff"},
        type_case{"Woff2", "/assets/icons.woff2", "wOF2\0\1\0\0"s, "application/font-woff"},
        type_case{"Mp4", "/video.mp4", "\0\0\0\x20" "ftypisom\0\0\2\0"s, "video/mp4"},
        type_case{"Script", "/download/download.mjs", "import x from './a.mjs'", "text/javascript"},
        type_case{"Style", "/assets/index.css", "body{margin:0}", "text/css"},
        type_case{"Json", "/download/releases.json", "{\"a\":1}", "application/json"},
        type_case{"PlainTextIsNotASignature", "/robots.txt", "User-agent: *", "text/plain"},
        type_case{"EmptyText", "/empty.txt", "", "text/plain"},
        type_case{"MtsFallsThrough", "/download/catalog.d.mts", "export declare const a: 1;", "text/html"},
        type_case{"MarkdownFallsThrough", "/download/README.md", "# Notes", "text/html"},
        type_case{"NoExtension", "/app", "plain", "text/html"},
        type_case{"VerificationPageWithoutMarkup", "/google1a2b.html", "google-site-verification: x", "text/html"},
        type_case{"BmpSizeMustMatch", "/notes.txt", "BMW and more text", "text/plain"}),
    [](const auto &info) { return std::string{info.param.name}; });

struct extension_case {
  std::string_view path;
  std::string_view type;
  friend void PrintTo(const extension_case &c, std::ostream *os) { *os << c.path; }
};

class ExtensionTable : public testing::TestWithParam<extension_case> {};

// Calls the table directly, with no content involved, so a signature cannot hide a wrong or absent
// row.
TEST_P(ExtensionTable, MapsTheLastExtension) {
  const auto [path, type] = GetParam();
  EXPECT_EQ(content_type_from_extension(path), type) << path;
}

// Besides one row per table entry, these cover the edges: "/a.min.js" uses just "js", "/a.js.map"
// looks up "map" and falls to text/html, "/a." has an empty extension, and "/a.JS" does not match
// "js".
INSTANTIATE_TEST_SUITE_P(
    Extensions, ExtensionTable,
    testing::Values(extension_case{"/a.js", "text/javascript"}, extension_case{"/a.mjs", "text/javascript"},
                    extension_case{"/a.css", "text/css"}, extension_case{"/a.less", "text/css"},
                    extension_case{"/a.sass", "text/css"}, extension_case{"/a.styl", "text/css"},
                    extension_case{"/a.html", "text/html"}, extension_case{"/a.json", "application/json"},
                    extension_case{"/a.jsonld", "application/ld+json"}, extension_case{"/a.csv", "text/csv"},
                    extension_case{"/a.ico", "image/vnd.microsoft.icon"}, extension_case{"/a.mp4", "video/mp4"},
                    extension_case{"/a.bin", "application/octet-stream"}, extension_case{"/a.rtf", "application/rtf"},
                    extension_case{"/a.svg", "image/svg+xml"}, extension_case{"/a.txt", "text/plain"},
                    extension_case{"/a.min.js", "text/javascript"}, extension_case{"/a.js.map", "text/html"},
                    extension_case{"/a.JS", "text/html"}, extension_case{"/a.", "text/html"},
                    extension_case{"/dir.d/file", "text/html"}));

// Nothing is the right answer here, as any type returned would override the extension. "<article>"
// begins like the "<A" tag but goes on with "r", and "<" is shorter than every listed tag.
TEST(ContentSignature, LeavesUnknownAndPlainContentToTheExtension) {
  for (std::string_view bytes : {"", "hello", "{\"json\":true}", "<article>", "<", "RIFF\0\0\0\0XXXX"}) {
    EXPECT_EQ(content_type_from_signature(bytes), std::nullopt) << bytes;
  }
}

}  // namespace
}  // namespace velquora::context
