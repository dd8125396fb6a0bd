/*
 * Rules out two menu commands by exact name and the tray group by prefix, whatever the tray
 * command.
 */
#include "platform_support.hpp"

namespace velquora::context {

bool has_linux_meaning(std::string_view command) {
  return command != "plugin:menu|set_as_help_menu_for_nsapp" && command != "plugin:menu|set_as_windows_menu_for_nsapp" &&
         !command.starts_with("plugin:tray|");
}

}  // namespace velquora::context
