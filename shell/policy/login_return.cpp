/*
 * Recognises login and binding returns by host, path and query keys, and rebuilds such an address
 * on the app's origin. Both oauth_return forms share one check. app_route_for_return does not run
 * it, so a caller has to ask oauth_return first if it matters.
 */
#include "login_return.hpp"

#include "form_query.hpp"

namespace velquora::policy {

bool oauth_return(const context::url &address, std::string_view product_host) {
  // The host must match in full, so a subdomain of product_host does not count.
  if (address.scheme != "https" || !address.host || *address.host != product_host) return false;
  if (address.path == "/login") return has_query_key(address, "from") || has_query_key(address, "error");
  if (address.path == "/settings")
    return has_query_key(address, "bind_success") || has_query_key(address, "bind_error");
  if (address.path == "/wechat-bind") return has_query_key(address, "temp_token");
  return false;
}

bool oauth_return(std::string_view address, std::string_view product_host) {
  auto parsed = context::parse_url(address);
  return parsed && oauth_return(*parsed, product_host);
}

std::optional<std::string> app_route_for_return(std::string_view address, std::string_view app_origin) {
  auto parsed = context::parse_url(address);
  if (!parsed) return std::nullopt;
  std::string route{app_origin};
  route += parsed->path;
  // Tests for presence, not content, so "/login?" keeps its question mark.
  if (parsed->query) {
    route += '?';
    route += *parsed->query;
  }
  // The joined text is parsed again because app_origin is put in front unchecked.
  if (!context::parse_url(route)) return std::nullopt;
  return route;
}

}  // namespace velquora::policy
