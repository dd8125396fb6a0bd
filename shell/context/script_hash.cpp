/*
 * Makes the quoted hash source for a script's bytes and picks out scripts by file ending.
 */
#include "script_hash.hpp"

#include "base64.hpp"
#include "sha256.hpp"

namespace velquora::context {

std::string script_hash(std::string_view script_bytes) {
  const auto digest = sha256(script_bytes);
  // Views the digest bytes in place as characters, so `digest` must outlive `raw`.
  const std::string_view raw{reinterpret_cast<const char *>(digest.data()), digest.size()};
  return "'sha256-" + base64_encode(raw) + "'";
}

bool is_script_key(std::string_view key) { return key.ends_with(".js") || key.ends_with(".mjs"); }

}  // namespace velquora::context
