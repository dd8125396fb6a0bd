#pragma once
// Glob matching shared by window patterns and URL patterns.

#include <string_view>

namespace velquora::context {

// "**" matches any run of bytes; "*" too, unless `star_stops_at_slash`, when it matches none of "/".
// Every other byte matches itself.
bool wildcard_match(std::string_view pattern, std::string_view text, bool star_stops_at_slash);

}  // namespace velquora::context
