#pragma once
// Content-security-policy hash sources of the embedded scripts: "'sha256-" + Base64(SHA-256) + "'".

#include <string>
#include <string_view>

namespace velquora::context {

std::string script_hash(std::string_view script_bytes);

// ".js" and ".mjs" files get a hash.
bool is_script_key(std::string_view key);

}  // namespace velquora::context
