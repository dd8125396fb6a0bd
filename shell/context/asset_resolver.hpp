#pragma once
// Which table entry a request on the app origin asks for. Pure: no table, no I/O.

#include <array>
#include <string>
#include <string_view>

namespace velquora::context {

// The key a request names, before any fallback: "velquora://localhost/guide/?x#y" -> "/guide",
// "velquora://localhost/" -> "/index.html". The key only ever indexes the table, never the file system.
std::string requested_key(std::string_view app_origin, std::string_view uri);

// The keys to try, in order; the first present one is served.
std::array<std::string, 4> candidate_keys(std::string_view key);

}  // namespace velquora::context
