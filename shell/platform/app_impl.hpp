#pragma once
// Toolkit state of the application. Private to the platform sources.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "application.hpp"
#include "object_ptr.hpp"
#include "plugin.hpp"

namespace velquora::platform {

class window_impl;

class app_impl {
public:
  object_ptr<GtkApplication> gtk;
  context::application_context ctx;
  command_handler handler;
  std::vector<std::unique_ptr<plugin>> plugins;  // in registration order
  std::vector<std::string> page_scripts;         // the page API, then the plug-ins' scripts
  std::vector<std::string> page_script_order;    // plug-in names
  // Replies sent after the event loop has ended go nowhere.
  std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
  setup_step setup;
  bool set_up{false};
  bool developer_tools{false};
  std::map<std::string, std::shared_ptr<window_impl>, std::less<>> windows;
  object_ptr<WebKitWebContext> shared_web_context;  // made with the first persistent window
  std::function<void(application &, const std::string &id)> menu_listener;
  std::vector<std::string> menu_item_ids;  // by the index in the item's action name

  // The origins whose pages may use the bridge: the app origin, and the dev server in development builds.
  std::vector<std::string> bridge_origins() const;
  // Where a window's app path loads from.
  std::string page_url(const std::string &path) const;
  window_impl *find(GtkWindow *w) const;
  plugin *find_plugin(std::string_view name) const;
};

// The toplevel with the keyboard focus, or the last one used.
window_impl *active_window(const app_impl &app);

// Menu (menu.cpp): the actions of the standard items, and the menubar.
void add_standard_actions(app_impl &app);
status set_menubar(app_impl &app, const menu &m);

}  // namespace velquora::platform
