#pragma once
// Toolkit state of the application, private to this class; its code is split by concern over application.cpp
// (start and windows), menu.cpp and web_context.cpp. Only platform sources include this.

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
  // What the builder gathers before the event loop runs.
  void set_handler(command_handler handler) { m_handler = std::move(handler); }
  void add_plugin(std::unique_ptr<plugin> p) { m_plugins.push_back(std::move(p)); }
  void set_page_script_order(std::vector<std::string> names) { m_page_script_order = std::move(names); }
  void set_developer_tools(bool on) { m_developer_tools = on; }
  void set_setup(setup_step step) { m_setup = std::move(step); }
  status run(context::application_context ctx);

  const context::application_context &context() const { return m_ctx; }
  GtkApplication *gtk() const { return m_gtk.get(); }
  bool developer_tools() const { return m_developer_tools; }
  // The page API, then the plug-ins' scripts.
  const std::vector<std::string> &page_scripts() const { return m_page_scripts; }
  // Expires when the event loop ends: replies sent after that go nowhere.
  std::weak_ptr<const bool> alive() const { return m_alive; }
  // The origins whose pages may use the bridge: the app origin, and the dev server in development builds.
  std::vector<std::string> bridge_origins() const;
  // Where a window's app path loads from.
  std::string page_url(const std::string &path) const;

  // Page commands: the shell's handler, and the plug-ins by group name.
  std::optional<command_result> handle(const invocation &inv) const;
  plugin *find_plugin(std::string_view name) const;
  // Tells the plug-ins that a window's page is gone (a new load committed, or the window closed).
  void page_gone(std::uint64_t window_instance) const;

  // The windows by label.
  std::shared_ptr<window_impl> find_window(std::string_view label) const;
  std::vector<std::string> window_labels() const;
  bool has_window(std::string_view label) const { return m_windows.contains(label); }
  void add_window(std::shared_ptr<window_impl> w);
  // The caller holds the window until it has finished with it.
  std::shared_ptr<window_impl> remove_window(const window_impl &w);
  // The toplevel with the keyboard focus, or the last one used.
  window_impl *active_window() const;
  // Closes every window and leaves the event loop.
  void quit() const;

  // Menu (menu.cpp).
  status set_menubar(const menu &m);
  void on_menu_event(std::function<void(application &, const std::string &id)> listener) {
    m_menu_listener = std::move(listener);
  }
  void menu_item_chosen(std::size_t index);

  // Website data (web_context.cpp): one persistent store shared by all persistent windows, or one in-memory
  // store per window.
  object_ptr<WebKitWebContext> web_context_for(bool persistent);

private:
  static void on_startup(GApplication *, gpointer data);
  static void on_activate(GApplication *, gpointer data);
  void add_standard_actions();  // menu.cpp

  object_ptr<GtkApplication> m_gtk;
  context::application_context m_ctx;
  command_handler m_handler;
  std::vector<std::unique_ptr<plugin>> m_plugins;  // in registration order
  std::vector<std::string> m_page_scripts;
  std::vector<std::string> m_page_script_order;  // plug-in names
  std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
  setup_step m_setup;
  bool m_set_up{false};
  bool m_developer_tools{false};
  std::map<std::string, std::shared_ptr<window_impl>, std::less<>> m_windows;
  object_ptr<WebKitWebContext> m_shared_web_context;  // made with the first persistent window
  std::function<void(application &, const std::string &id)> m_menu_listener;
  std::vector<std::string> m_menu_item_ids;  // by the index in the item's action name
};

}  // namespace velquora::platform
