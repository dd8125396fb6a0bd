#pragma once
// What the fuzz targets share: a check that aborts with its condition (libFuzzer then keeps the input), and
// the input as text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#define FUZZ_CHECK(condition)                                                                \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);   \
      std::abort();                                                                          \
    }                                                                                        \
  } while (0)

namespace velquora::fuzz {

inline std::string_view text_of(const std::uint8_t *data, std::size_t size) {
  return {reinterpret_cast<const char *>(data), size};
}

// The input cut at its first line break: two inputs in one.
inline std::pair<std::string_view, std::string_view> split_line(std::string_view text) {
  const auto cut = text.find('\n');
  if (cut == std::string_view::npos) return {text, {}};
  return {text.substr(0, cut), text.substr(cut + 1)};
}


}  // namespace velquora::fuzz
