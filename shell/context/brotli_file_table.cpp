/*
 * Finds a key by binary search, which relies on the entries being sorted by key, and decompresses
 * that entry's brotli stream into a new string. An absent key gives nothing, while a stream that
 * does not decode to its recorded size ends the process.
 */
#include "brotli_file_table.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velquora::context {

const embedded_entry *brotli_file_table::find(std::string_view key) const {
  const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                   [](const embedded_entry &e, std::string_view k) { return e.key < k; });
  return it != m_entries.end() && it->key == key ? &*it : nullptr;
}

std::optional<std::string> brotli_file_table::lookup(std::string_view key) const {
  const embedded_entry *entry = find(key);
  if (!entry) return std::nullopt;
  std::string bytes(entry->size, '\0');
  std::size_t decoded = bytes.size();
  // `decoded` goes in as the room available and comes back as the bytes written, so a stream that
  // ends short of the recorded size is caught too.
  const auto status = BrotliDecoderDecompress(entry->length, m_blob + entry->offset, &decoded,
                                              reinterpret_cast<std::uint8_t *>(bytes.data()));
  if (status != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry->size) {
    // The generator decoded every stream once before writing it, so this is a broken build, not bad input.
    std::fprintf(stderr, "embedded file %.*s is corrupt\n", static_cast<int>(key.size()), key.data());
    std::abort();
  }
  return bytes;
}

}  // namespace velquora::context
