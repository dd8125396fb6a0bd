#include "url_pattern.hpp"

#include <algorithm>

#include "wildcard.hpp"

namespace velquora::context {
namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
  std::string out{s};
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

bool valid_scheme(std::string_view s) {
  return !s.empty() && is_alpha(s.front()) && std::all_of(s.begin(), s.end(), [](char c) {
    return is_alpha(c) || is_digit(c) || c == '+' || c == '-' || c == '.';
  });
}

// RFC 3986 reg-name characters (unreserved, sub-delims, pct-encoded); IPv6 literals separately.
bool valid_host(std::string_view host) {
  if (host.starts_with('[')) {
    return host.size() > 2 && host.ends_with(']') &&
           std::all_of(host.begin() + 1, host.end() - 1,
                       [](char c) { return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'f') || c == ':' || c == '.'; });
  }
  return std::all_of(host.begin(), host.end(), [](char c) {
    return is_alpha(c) || is_digit(c) || std::string_view{"-._~!$&'()*+,;=%"}.find(c) != std::string_view::npos;
  });
}

std::string_view default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return "80";
  if (scheme == "https" || scheme == "wss") return "443";
  return {};
}

std::optional<std::string> canonical_authority(std::string_view scheme, std::string_view authority) {
  if (const auto at = authority.find('@'); at != std::string_view::npos) {
    if (authority.find('@', at + 1) != std::string_view::npos) return std::nullopt;
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority, port;
  const auto colon = authority.rfind(':');
  if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (!valid_host(host) || !std::all_of(port.begin(), port.end(), is_digit)) return std::nullopt;
  if ((scheme == "http" || scheme == "https") && host.empty()) return std::nullopt;
  std::string out = lowered(host);
  if (!port.empty() && port != default_port(scheme)) out += ":" + std::string{port};
  return out;
}

}  // namespace

std::optional<std::string> canonical_url(std::string_view url) {
  const bool plain = std::all_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u != 0x7f && c != '\\';
  });
  if (!plain) return std::nullopt;
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || !valid_scheme(url.substr(0, colon))) return std::nullopt;
  const std::string scheme = lowered(url.substr(0, colon));
  auto rest = url.substr(colon + 1);
  if (!rest.starts_with("//")) return scheme + ":" + std::string{rest};

  rest.remove_prefix(2);
  const auto authority_end = std::min(rest.find_first_of("/?#"), rest.size());
  const auto authority = canonical_authority(scheme, rest.substr(0, authority_end));
  if (!authority) return std::nullopt;
  std::string tail{rest.substr(authority_end)};
  if (!tail.starts_with('/')) tail.insert(0, "/");
  return scheme + "://" + *authority + tail;
}

bool url_pattern_matches(std::string_view pattern, std::string_view url) {
  const auto canonical = canonical_url(url);
  if (!canonical) return false;
  const auto colon = canonical->find(':');
  const bool hierarchical = canonical->compare(colon + 1, 2, "//") == 0;
  return wildcard_match(pattern, *canonical, hierarchical);
}

}  // namespace velquora::context
