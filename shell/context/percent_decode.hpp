#pragma once
// Percent-decoding of addresses: request paths into UTF-8 text, query keys into bytes.

#include <string>
#include <string_view>

namespace velquora::context {

// Decodes "%XX" escapes into bytes; a "%" without two hex digits after it stays as written.
std::string percent_decode(std::string_view text);

// percent_decode, then each maximal invalid UTF-8 subsequence replaced with U+FFFD.
std::string percent_decode_lossy(std::string_view text);

std::string utf8_lossy(std::string_view bytes);

}  // namespace velquora::context
