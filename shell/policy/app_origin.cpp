#include "app_origin.hpp"

#include <algorithm>

#include "url.hpp"

namespace velquora::policy {

std::optional<origin> origin_of(std::string_view address) {
  const auto parsed = parse_url(address);
  if (!parsed || !parsed->host || parsed->host->empty()) return std::nullopt;
  origin o{parsed->scheme, *parsed->host, parsed->port ? int{*parsed->port} : -1};
  std::transform(o.host.begin(), o.host.end(), o.host.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  if (o.port == -1 && o.scheme == "http") o.port = 80;
  if (o.port == -1 && o.scheme == "https") o.port = 443;
  return o;
}

bool on_app_origin(std::string_view address, std::span<const std::string> app_origins) {
  const auto page = origin_of(address);
  return page && std::any_of(app_origins.begin(), app_origins.end(),
                             [&](const std::string &allowed) { return origin_of(allowed) == page; });
}

std::string injection_pattern(std::string_view app_origin) {
  const auto o = origin_of(app_origin);
  if (!o) return {};
  return o->scheme + "://" + o->host + "/*";
}

bool app_entry_allowed(std::string_view target, std::string_view committed, std::span<const std::string> app_origins) {
  if (committed.empty() || !on_app_origin(target, app_origins)) return true;
  return on_app_origin(committed, app_origins);
}

}  // namespace velquora::policy
