#pragma once
// Percent-decoding of request paths into UTF-8 text.

#include <string>
#include <string_view>

namespace velquora::context {

// Decodes "%XX" escapes (a malformed escape stays as it is), then replaces each maximal invalid UTF-8
// subsequence with U+FFFD.
std::string percent_decode_lossy(std::string_view text);

std::string utf8_lossy(std::string_view bytes);

}  // namespace velquora::context
