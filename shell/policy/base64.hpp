#pragma once
// Base64 (RFC 4648, standard alphabet, padded), the compact form in which bytes cross the command bridge.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquora::policy {

std::string base64_encode(std::string_view bytes);

// Nothing unless `text` is padded base64 of the standard alphabet with nothing else in it (no white space).
std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text);

// The size `text` decodes to, read from its length and padding alone.
std::size_t base64_decoded_size(std::string_view text);

}  // namespace velquora::policy
