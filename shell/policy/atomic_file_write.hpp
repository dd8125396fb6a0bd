#pragma once
// Writing a whole file so that readers see either the old content or the new, never a part.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velquora::policy {

// Writes `bytes` to a new file beside `path` and renames it over `path`. A new file gets 0666 less the umask;
// a replaced file keeps its permission bits. Creates no folders. On failure the old file is untouched and the result is
// the operating system's error text (strerror).
std::optional<std::string> write_file_atomically(const std::string &path, std::span<const std::uint8_t> bytes);

}  // namespace velquora::policy
