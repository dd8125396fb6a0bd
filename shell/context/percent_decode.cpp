/*
 * Turns %XX escapes into bytes, then repairs the result into valid UTF-8. Decoding must be
 * finished first, because one character may span several escapes: "%E8%AF%B4" is a character only
 * once its three bytes stand together. Escapes are decoded in a single pass, so "%2541" gives
 * "%41" and not "A".
 */
#include "percent_decode.hpp"

#include <optional>

namespace velquora::context {
namespace {

constexpr std::string_view k_replacement = "\xEF\xBF\xBD";

std::optional<unsigned> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Allowed range of the second byte of a sequence, by lead byte (Unicode Table 3-7).
struct lead_rule {
  int length;
  unsigned char second_low, second_high;
};

// Length 0 marks bytes that cannot start a sequence: 0x80 to 0xC1 and 0xF5 to 0xFF. The test for
// 0xED must stay ahead of the 0xE1 to 0xEF range that contains it. The raised lower bounds for
// 0xE0 and 0xF0 shut out overlong forms.
lead_rule rule_for(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  return {0, 0, 0};
}

}  // namespace

std::string utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out += bytes[i++];
      continue;
    }
    const auto rule = rule_for(lead);
    if (rule.length == 0) {
      out += k_replacement;
      ++i;
      continue;
    }
    // Starting at 1 guarantees progress even when the second byte does not fit. For E8 AF 7A it
    // reaches 2 and stops at "z", giving one replacement and then "z".
    std::size_t taken = 1;
    while (taken < static_cast<std::size_t>(rule.length) && i + taken < bytes.size()) {
      const auto b = static_cast<unsigned char>(bytes[i + taken]);
      const bool fits = taken == 1 ? b >= rule.second_low && b <= rule.second_high : b >= 0x80 && b <= 0xBF;
      if (!fits) break;
      ++taken;
    }
    if (taken == static_cast<std::size_t>(rule.length)) {
      out.append(bytes.substr(i, taken));
    } else {
      out += k_replacement;  // one replacement for the maximal subpart; resume at the byte that broke it
    }
    i += taken;
  }
  return out;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so "%4" at the end is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      const auto high = hex_value(text[i + 1]);
      const auto low = hex_value(text[i + 2]);
      if (high && low) {
        bytes += static_cast<char>(*high << 4 | *low);
        i += 2;
        continue;
      }
    }
    // Just the current character is copied, and what follows is looked at afresh: "%%41" becomes
    // "%A".
    bytes += text[i];
  }
  return bytes;
}

std::string percent_decode_lossy(std::string_view text) { return utf8_lossy(percent_decode(text)); }

}  // namespace velquora::context
