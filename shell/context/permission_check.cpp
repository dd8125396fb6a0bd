/*
 * Decides whether a window may run a command, and with which URL scopes. The command needs a
 * grant, one of the grant's window patterns must match the label, and the page must be on the app
 * origin. The granted result carries the scopes that permits_url later applies. Its global scope
 * points into `data`, which must therefore outlive the result.
 */
#include "permission_check.hpp"

#include <algorithm>

#include "url_pattern.hpp"
#include "window_pattern.hpp"

namespace velquora::context {
namespace {

// "plugin:a|b" gives "a"; a command without the prefix gives an empty group.
std::string_view group_of(std::string_view command) {
  if (!command.starts_with("plugin:")) return {};
  command.remove_prefix(7);
  return command.substr(0, command.find('|'));
}

std::string refusal(std::string_view command, std::string_view label) {
  return "command " + std::string{command} + " not allowed on window " + std::string{label};
}

}  // namespace

bool url_scope::permits(std::string_view url) const {
  const auto matches = [&](std::string_view pattern) { return url_pattern_matches(pattern, url); };
  // A deny match outweighs any allow match, and an empty allow list permits nothing.
  return std::any_of(allow.begin(), allow.end(), matches) && std::none_of(deny.begin(), deny.end(), matches);
}

bool permission_granted::permits_url(std::string_view url) const {
  // Having no scope at all means no URL is permitted, not that every URL is. When both scopes
  // exist, both must permit the URL.
  if (!command_scope && !global_scope) return false;
  return (!command_scope || command_scope->permits(url)) && (!global_scope || global_scope->permits(url));
}

permission_result check_permission(const permission_data &data, std::string_view command,
                                   std::string_view window_label, bool origin_is_app) {
  // Needs `allowed` sorted by command, or a granted command could be refused.
  const auto grant = std::lower_bound(data.allowed.begin(), data.allowed.end(), command,
                                      [](const command_grant &g, std::string_view c) { return g.command < c; });
  if (grant == data.allowed.end() || grant->command != command ||
      std::none_of(grant->windows.begin(), grant->windows.end(),
                   [&](std::string_view pattern) { return window_pattern_matches(pattern, window_label); })) {
    return permission_refused{refusal(command, window_label)};
  }
  // Tested after the grant, so this longer message appears just for commands the window could
  // otherwise run.
  if (!origin_is_app) {
    return permission_refused{refusal(command, window_label) + " for a page outside the app origin"};
  }
  const auto group = group_of(command);
  const auto global = std::find_if(data.global_scopes.begin(), data.global_scopes.end(),
                                   [&](const group_scope &s) { return s.group == group; });
  return permission_granted{grant->scope, global == data.global_scopes.end() ? nullptr : &global->scope};
}

}  // namespace velquora::context
