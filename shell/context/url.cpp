/*
 * Cuts an absolute address into its parts, refusing whatever does not fit, and derives comparable
 * origins from the result. parse_url takes the scheme first, because it decides how strictly the
 * host is read, then hands the authority to parse_authority, which uses parse_host and parse_port.
 * What is left is split into fragment, query and path. An empty optional from any step refuses the
 * whole address.
 */
#include "url.hpp"

#include <algorithm>
#include <charconv>

namespace velquora::context {
namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Changes ASCII letters only, so the result does not depend on the locale.
char to_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower(std::string_view text) {
  std::string out{text};
  std::transform(out.begin(), out.end(), out.begin(), to_lower);
  return out;
}

bool is_special(std::string_view scheme) { return scheme == "http" || scheme == "https"; }

// Spaces and controls never occur in a canonical address; a backslash is read as "/" by browsers in http
// addresses, so "https://evil\@localhost" would name another host than it seems to.
bool has_refused_byte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto b = static_cast<unsigned char>(c);
    return b <= 0x20 || b == 0x7f || c == '\\';
  });
}

bool is_ascii_name_char(char c) { return is_alpha(c) || is_digit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

std::optional<std::string> parse_host(std::string_view text, bool special) {
  if (!text.empty() && text.front() == '[') {
    // Needs at least one character between the brackets, so "[]" is refused.
    if (text.size() < 3 || text.back() != ']') return std::nullopt;
    auto inner = text.substr(1, text.size() - 2);
    if (!std::all_of(inner.begin(), inner.end(), [](char c) { return is_hex(c) || c == ':' || c == '.'; }))
      return std::nullopt;
    // The brackets stay part of the host: "[::1]" is returned as "[::1]".
    return lower(text);
  }
  if (special) {
    // Only plain ASCII names: percent escapes and non-ASCII letters are mapped by browsers before use.
    if (text.empty() || !std::all_of(text.begin(), text.end(), is_ascii_name_char)) return std::nullopt;
    return lower(text);
  }
  constexpr std::string_view forbidden = "#/:<>?@[]^|";
  if (text.find_first_of(forbidden) != std::string_view::npos) return std::nullopt;
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return std::nullopt;
  // Case is kept here; origin_of lowers it later for comparison.
  return std::string{text};
}

// Two layers of optional: the outer one empty means a bad port, the inner one empty means nothing
// followed the colon, as in "host:", which is accepted as no port.
std::optional<std::optional<std::uint16_t>> parse_port(std::string_view text) {
  if (text.empty()) return std::optional<std::uint16_t>{};
  if (!std::all_of(text.begin(), text.end(), is_digit)) return std::nullopt;
  unsigned long value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "65535" passes and "65536" does not. The error code catches numbers too long for unsigned
  // long.
  if (ec != std::errc{} || end != text.data() + text.size() || value > 65535) return std::nullopt;
  return std::optional<std::uint16_t>{static_cast<std::uint16_t>(value)};
}

// Fills `out` as it goes, so after false it may already hold userinfo; parse_url then drops the
// whole object.
bool parse_authority(std::string_view text, bool special, url &out) {
  std::string_view host_port = text;
  // The last "@" separates the userinfo: "a@b@c" gives userinfo "a@b" and host "c", so the host is
  // always what follows the final one.
  if (auto at = text.rfind('@'); at != std::string_view::npos) {
    out.userinfo = std::string{text.substr(0, at)};
    host_port = text.substr(at + 1);
  }
  std::string_view host_text = host_port;
  std::string_view port_text;
  bool has_port = false;
  // Brackets are handled first because the address inside has colons of its own. In "[::1]:8080"
  // the host ends at the bracket, and only a colon may follow it.
  if (!host_port.empty() && host_port.front() == '[') {
    auto close = host_port.find(']');
    if (close == std::string_view::npos) return false;
    host_text = host_port.substr(0, close + 1);
    auto after = host_port.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return false;
      port_text = after.substr(1);
      has_port = true;
    }
  } else if (auto colon = host_port.find(':'); colon != std::string_view::npos) {
    host_text = host_port.substr(0, colon);
    // Everything after the first colon is the port text, so "a:1:2" yields "1:2", which parse_port
    // refuses for its colon.
    port_text = host_port.substr(colon + 1);
    has_port = true;
  }
  auto host = parse_host(host_text, special);
  if (!host) return false;
  if (has_port) {
    auto port = parse_port(port_text);
    if (!port) return false;
    out.port = *port;
  }
  out.host = std::move(host);
  return true;
}

}  // namespace

std::optional<url> parse_url(std::string_view text) {
  // Requiring a leading letter also guarantees that the scheme before the colon is not empty.
  if (text.empty() || has_refused_byte(text) || !is_alpha(text.front())) return std::nullopt;
  auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  auto scheme = text.substr(0, colon);
  if (!std::all_of(scheme.begin(), scheme.end(),
                   [](char c) { return is_alpha(c) || is_digit(c) || c == '+' || c == '-' || c == '.'; }))
    return std::nullopt;

  url out;
  out.scheme = lower(scheme);
  const bool special = is_special(out.scheme);
  auto rest = text.substr(colon + 1);

  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    auto end = rest.find_first_of("/?#");
    if (!parse_authority(rest.substr(0, end), special, out)) return std::nullopt;
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    // Browsers read file://localhost/x as the local file /x.
    if (out.scheme == "file" && out.host == "localhost") out.host = "";
  } else if (special) {
    return std::nullopt;
  }

  // The fragment is cut off before the query, because a "?" after "#" belongs to it: "/a#b?c" has
  // the fragment "b?c" and no query.
  if (auto hash = rest.find('#'); hash != std::string_view::npos) {
    out.fragment = std::string{rest.substr(hash + 1)};
    rest = rest.substr(0, hash);
  }
  if (auto question = rest.find('?'); question != std::string_view::npos) {
    out.query = std::string{rest.substr(question + 1)};
    rest = rest.substr(0, question);
  }
  out.path = std::string{rest};
  if (special && out.path.empty()) out.path = "/";
  return out;
}

std::optional<origin> origin_of(std::string_view address) {
  auto parsed = parse_url(address);
  if (!parsed || !parsed->host || parsed->host->empty()) return std::nullopt;
  // -1 lies outside the range of a parsed port, so it cannot be mistaken for a given one, not even
  // port 0.
  origin o{parsed->scheme, lower(*parsed->host), parsed->port ? int{*parsed->port} : -1};
  if (o.port == -1 && o.scheme == "http") o.port = 80;
  if (o.port == -1 && o.scheme == "https") o.port = 443;
  return o;
}

}  // namespace velquora::context
