#pragma once
// URL patterns of the capability's scopes, e.g. "https://www.velquora.com/**", "mailto:*", "http://**".

#include <optional>
#include <string>
#include <string_view>

namespace velquora::context {

// The URL in the one form patterns are matched against: lower-case scheme and host, no user information,
// no default port, "/" for an empty path. Nothing for what parse_url refuses, or a user part holding "@", so
// that no other parser can read a different host into it.
std::optional<std::string> canonical_url(std::string_view url);

// The pattern is matched against the canonical URL: "**" matches anything, "*" anything but "/"; in a URL
// without "//" after its scheme (mailto:, tel:) "*" matches anything.
bool url_pattern_matches(std::string_view pattern, std::string_view url);

}  // namespace velquora::context
