/*
 * Rebuilds an address from its parsed parts into one canonical spelling and runs the glob matcher
 * over that, so patterns are compared with the rebuilt text and not with the input. An address
 * without a canonical form matches no pattern.
 */
#include "url_pattern.hpp"

#include <algorithm>

#include "url.hpp"
#include "wildcard.hpp"

namespace velquora::context {
namespace {

std::string_view default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return "80";
  if (scheme == "https" || scheme == "wss") return "443";
  return {};
}

std::string lowered(std::string_view s) {
  std::string out{s};
  for (auto &c : out) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

}  // namespace

std::optional<std::string> canonical_url(std::string_view address) {
  const auto u = parse_url(address);
  // Browsers read "a@b@host" as user "a@b" at host; refused, so a scope never depends on that reading.
  if (!u || (u->userinfo && u->userinfo->find('@') != std::string::npos)) return std::nullopt;
  std::string out = u->scheme + ":";
  if (u->host) {
    // parse_url leaves the host of a custom scheme as written, so lowering it here is what makes
    // such hosts compare without case.
    out += "//" + lowered(*u->host);
    // On https, port 443 is dropped and 8443 is kept; a scheme without a known default keeps
    // whatever port was given.
    if (u->port && std::to_string(*u->port) != default_port(u->scheme)) out += ":" + std::to_string(*u->port);
    if (!u->path.starts_with('/')) out += '/';
  }
  out += u->path;
  if (u->query) out += "?" + *u->query;
  if (u->fragment) out += "#" + *u->fragment;
  return out;
}

bool url_pattern_matches(std::string_view pattern, std::string_view url) {
  const auto canonical = canonical_url(url);
  if (!canonical) return false;
  // The colon is always found, because canonical_url writes one right after the scheme.
  const auto colon = canonical->find(':');
  const bool hierarchical = canonical->compare(colon + 1, 2, "//") == 0;
  return wildcard_match(pattern, *canonical, hierarchical);
}

}  // namespace velquora::context
