#include "app_origin.hpp"

#include <algorithm>

#include "context/url.hpp"

namespace velquora::policy {

using context::origin_of;

bool on_app_origin(std::string_view address, std::span<const std::string> app_origins) {
  const auto page = origin_of(address);
  // `page` is tested first because two empty results compare equal: an unreadable address would
  // otherwise match an unreadable list entry.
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
