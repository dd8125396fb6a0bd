/*
 * Tells a content type from the bytes of a file: fixed signatures first, then RIFF and ISO media
 * containers, then BMP with a size check, and markup last. The first match wins, and a step that
 * does not match passes the bytes on to the next. Results are views of string literals, so they
 * stay valid after the input is gone. Empty or unrecognised bytes yield nothing.
 */
#include "content_signature.hpp"

#include <array>
#include <cstdint>

namespace velquora::context {
namespace {

struct magic {
  std::size_t offset;
  std::string_view bytes;
  std::string_view type;
};

using namespace std::string_view_literals;

// The sv suffix keeps the full length of literals that hold zero bytes; taken as a C string,
// "\x00\x00\x01\x00" would be empty and match every input. "\x00" "asm" is split because the hex
// escape would otherwise take in the "a" as another digit.
constexpr std::array k_magics{
    magic{0, "\x89PNG\r\n\x1A\n"sv, "image/png"sv},
    magic{0, "\xFF\xD8\xFF"sv, "image/jpeg"sv},
    magic{0, "GIF87a"sv, "image/gif"sv},
    magic{0, "GIF89a"sv, "image/gif"sv},
    magic{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"sv},
    magic{0, "II*\x00"sv, "image/tiff"sv},
    magic{0, "MM\x00*"sv, "image/tiff"sv},
    magic{0, "wOFF"sv, "application/font-woff"sv},
    magic{0, "wOF2"sv, "application/font-woff"sv},
    magic{0, "\x00\x01\x00\x00\x00"sv, "application/font-sfnt"sv},
    magic{0, "OTTO"sv, "application/font-sfnt"sv},
    magic{0, "ID3"sv, "audio/mpeg"sv},
    magic{0, "OggS"sv, "audio/ogg"sv},
    magic{0, "fLaC"sv, "audio/x-flac"sv},
    magic{0, "MThd"sv, "audio/midi"sv},
    magic{0, "\x1A\x45\xDF\xA3"sv, "video/webm"sv},
    magic{0, "PK\x03\x04"sv, "application/zip"sv},
    magic{0, "\x1F\x8B"sv, "application/gzip"sv},
    magic{0, "BZh"sv, "application/x-bzip2"sv},
    magic{0, "\xFD" "7zXZ\x00"sv, "application/x-xz"sv},
    magic{0, "7z\xBC\xAF\x27\x1C"sv, "application/x-7z-compressed"sv},
    magic{0, "Rar!\x1A\x07"sv, "application/vnd.rar"sv},
    magic{0, "\x28\xB5\x2F\xFD"sv, "application/zstd"sv},
    magic{257, "ustar"sv, "application/x-tar"sv},
    magic{0, "%PDF-"sv, "application/pdf"sv},
    magic{0, "{\\rtf"sv, "application/rtf"sv},
    magic{0, "\x00" "asm"sv, "application/wasm"sv},
};

bool at(std::string_view bytes, std::size_t offset, std::string_view what) {
  // The size test must come first, since substr throws when the offset lies past the end. The tar
  // entry, for one, needs 257 + 5 = 262 bytes.
  return bytes.size() >= offset + what.size() && bytes.substr(offset, what.size()) == what;
}

std::optional<std::string_view> riff_type(std::string_view bytes) {
  // Bytes 4 to 7 hold the chunk size, so the form name is compared at 8. An unlisted form returns
  // nothing and leaves the choice to later steps.
  if (!at(bytes, 0, "RIFF")) return std::nullopt;
  if (at(bytes, 8, "WEBP")) return "image/webp";
  if (at(bytes, 8, "WAVE")) return "audio/x-wav";
  if (at(bytes, 8, "AVI ")) return "video/x-msvideo";
  return std::nullopt;
}

// ISO base media files: "ftyp" then the major brand.
std::optional<std::string_view> ftyp_type(std::string_view bytes) {
  // Twelve bytes cover the box size, "ftyp" and the four-byte brand. A cut-off brand would
  // otherwise match no comparison and be reported as video/mp4.
  if (!at(bytes, 4, "ftyp") || bytes.size() < 12) return std::nullopt;
  const auto brand = bytes.substr(8, 4);
  if (brand == "avif" || brand == "avis") return "image/avif";
  if (brand == "heic" || brand == "heix" || brand == "mif1" || brand == "msf1") return "image/heif";
  if (brand == "qt  ") return "video/quicktime";
  if (brand == "M4A " || brand == "M4B ") return "audio/mp4";
  return "video/mp4";
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Only `text` is folded, so `prefix` must already be in upper case.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (upper(text[i]) != prefix[i]) return false;
  }
  return true;
}

// A document opening (after white space) with an HTML tag or comment, or an XML declaration.
std::optional<std::string_view> markup_type(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size() && is_space(bytes[start])) ++start;
  const auto text = bytes.substr(start);
  if (text.starts_with("<!--")) return "text/html";
  if (text.starts_with("<?xml")) return "text/xml";
  // Short tags may precede longer ones: "<body>" matches "<B" but goes on with "o", so the loop
  // carries on to "<BODY".
  static constexpr std::array tags{"<!DOCTYPE HTML"sv, "<HTML"sv, "<HEAD"sv, "<SCRIPT"sv, "<IFRAME"sv, "<H1"sv,
                                   "<DIV"sv, "<FONT"sv, "<TABLE"sv, "<A"sv, "<STYLE"sv, "<TITLE"sv, "<B"sv,
                                   "<BODY"sv, "<BR"sv, "<P"sv};
  for (const auto tag : tags) {
    // The tag must end there: "<Body" counts, "<Bold" or "<article" do not.
    if (starts_with_nocase(text, tag) && text.size() > tag.size() &&
        (text[tag.size()] == ' ' || text[tag.size()] == '>')) {
      return "text/html";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> content_type_from_signature(std::string_view bytes) {
  for (const auto &m : k_magics) {
    if (at(bytes, m.offset, m.bytes)) return m.type;
  }
  if (auto t = riff_type(bytes)) return t;
  if (auto t = ftyp_type(bytes)) return t;
  // Fourteen bytes is the BMP file header, with the size stored little-endian at offsets 2 to 5.
  // The top byte is widened to unsigned before its shift, since 0x80 or more shifted by 24 does
  // not fit in an int.
  if (at(bytes, 0, "BM") && bytes.size() >= 14) {
    // Only when the header's size field holds the file's size, so "BMW…" text is not an image.
    const std::uint32_t declared = static_cast<unsigned char>(bytes[2]) | static_cast<unsigned char>(bytes[3]) << 8 |
                                   static_cast<unsigned char>(bytes[4]) << 16 |
                                   static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[5])) << 24;
    // This needs `bytes` to be the whole file: a mere prefix of a BMP would fail the comparison.
    if (declared == bytes.size()) return "image/bmp";
  }
  return markup_type(bytes);
}

}  // namespace velquora::context
