#pragma once
// The shell's one absolute-URL parser: window policies, capability scopes and the bridge's origin check all read
// addresses through it.
//
// It accepts what WebKit hands to navigation handlers (canonical, ASCII addresses) and refuses anything it
// could read differently from the browser: a refused address is never taken for a trusted one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velquora::context {

struct url {
  std::string scheme;                   // lower case
  std::optional<std::string> userinfo;  // as written
  std::optional<std::string> host;      // present when the address has an authority; lower case for http/https
  std::optional<std::uint16_t> port;
  std::string path;                     // percent-encoding kept; "/" for an http/https address without one
  std::optional<std::string> query;     // raw text after "?"; "" for a bare "?"
  std::optional<std::string> fragment;  // raw text after "#"
};

std::optional<url> parse_url(std::string_view text);

// Scheme, host and port of an address with a host; the host in lower case, the port explicit (80 and 443 for
// http and https without one). Nothing for an address without a host or one parse_url refuses.
struct origin {
  std::string scheme;
  std::string host;
  int port{-1};  // -1: none given, and the scheme has no default
  bool operator==(const origin &) const = default;
};
std::optional<origin> origin_of(std::string_view address);

}  // namespace velquora::context
