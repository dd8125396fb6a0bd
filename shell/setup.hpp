#pragma once
// The setup step: the application menu with the desktop-widget item, its listener, and the main window.

#include <string>

#include "platform/application.hpp"

namespace velquora::shell {

inline constexpr std::string_view desktop_widget_item = "desktop-widget";

platform::menu application_menu(const std::string &product_name);

// Runs once, when the event loop is ready. Menu failures are returned; a main window that cannot be
// created ends the program.
platform::status setup_shell(platform::application &app);

// Toggles the widget for the desktop-widget item; every other id is ignored.
void on_app_menu_event(platform::application &app, const std::string &id);

}  // namespace velquora::shell
