#pragma once
// The application menu: a menubar of submenus shown in the main and document windows.

#include <string>
#include <variant>
#include <vector>

namespace velquora::platform {

// An item of the shell's own; choosing it calls the application's menu listener with `id`.
struct menu_item {
  std::string id;
  std::string text;
  bool enabled{true};
  std::string accelerator;  // "CmdOrCtrl+Shift+W"; empty for none
};

// Items the platform answers itself; they never reach the menu listener.
enum class standard_item { about, quit, undo, redo, cut, copy, paste, select_all, fullscreen, minimise, close_window };

struct separator {};

struct submenu {
  std::string text;
  bool enabled{true};
  std::vector<std::variant<menu_item, standard_item, separator>> items;
};

struct menu {
  std::vector<submenu> submenus;
};

// The platform's standard set: application, edit, view and window menus. Edit items carry no
// accelerators, so the page's editors keep their keys.
menu standard_menu(const std::string &product_name);

}  // namespace velquora::platform
