#pragma once
// SHA-256 (FIPS 180-4), used at build time for the script hashes of the file table.

#include <array>
#include <cstdint>
#include <string_view>

namespace velquora::context {

using sha256_digest = std::array<std::uint8_t, 32>;

sha256_digest sha256(std::string_view bytes);

}  // namespace velquora::context
