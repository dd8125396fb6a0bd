/*
 * Builds the application menu, connects its listener and opens the main window, then serves menu
 * clicks by toggling the widget. A truthy status means failure and an empty one success, so a menu
 * error returns early, before the listener or window exists.
 */
#include "setup.hpp"

#include <cstdio>
#include <cstdlib>

#include "commands/main_window.hpp"
#include "commands/widget.hpp"
#include "policy/isolated_preview.hpp"

namespace velquora::shell {

platform::menu application_menu(const std::string &product_name) {
  platform::menu m = platform::standard_menu(product_name);
  // Added after the standard submenus. The item's id is the same constant that on_app_menu_event
  // compares with, which is what ties the click to the widget.
  m.submenus.push_back(platform::submenu{
      "桌面工具", true, {platform::menu_item{std::string{desktop_widget_item}, "桌面小组件", true, "CmdOrCtrl+Shift+W"}}});
  return m;
}

platform::status setup_shell(platform::application &app) {
  if (auto failed = app.set_menu(application_menu(app.context().config.product_name))) return failed;
  app.on_menu_event(on_app_menu_event);
  auto created = app.create_window(main_window_options(app, policy::isolated_preview_enabled()));
  // create_window yields either a window or an error; get_if gives null when it succeeded.
  if (auto *failed = std::get_if<platform::error>(&created)) {
    std::fprintf(stderr, "failed to create main window: %s\n", failed->text.c_str());
    std::abort();
  }
  return {};
}

void on_app_menu_event(platform::application &app, const std::string &id) {
  // A failure started from the menu has nowhere to go: it is dropped.
  if (id == desktop_widget_item) (void)toggle_widget(app);
}

}  // namespace velquora::shell
