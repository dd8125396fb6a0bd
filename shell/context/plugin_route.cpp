/*
 * Turns a page's call into a target that carries its grant, or into a refusal message.
 */
#include "plugin_route.hpp"

#include "platform_support.hpp"

namespace velquora::context {

std::variant<plugin_target, route_refused> route_plugin_call(const permission_data &permissions,
                                                            std::string_view command, std::string_view label,
                                                            bool origin_is_app) {
  auto checked = check_permission(permissions, command, label, origin_is_app);
  if (auto *refused = std::get_if<permission_refused>(&checked)) return route_refused{refused->message};
  // Runs after the permission check, so a tray command that was not granted gets the capability's
  // message, not this one.
  if (!has_linux_meaning(command)) return route_refused{std::string{k_not_supported_on_platform}};
  // Granted names all read "plugin:<group>|<command>".
  const auto bar = command.find('|');
  // In "plugin:http|fetch" the bar is at 11: four characters from 7 give "http", and the rest from
  // 12 gives "fetch".
  return plugin_target{std::string{command.substr(7, bar - 7)}, std::string{command.substr(bar + 1)},
                       std::get<permission_granted>(checked)};
}

}  // namespace velquora::context
