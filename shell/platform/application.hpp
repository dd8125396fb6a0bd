#pragma once
// The running application and the builder that assembles it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "command.hpp"
#include "context/application_context.hpp"
#include "error.hpp"
#include "menu.hpp"
#include "window.hpp"

namespace velquora::platform {

class app_impl;
class plugin;

class application {
public:
  explicit application(app_impl &impl) : m_impl{&impl} {}

  const context::application_context &context() const;
  std::optional<window> find_window(std::string_view label) const;
  std::vector<std::string> window_labels() const;
  result<window> create_window(window_options options) const;
  status set_menu(const menu &m) const;
  void on_menu_event(std::function<void(application &, const std::string &id)> listener) const;
  // Closes every window and leaves the event loop.
  void quit() const;
  // Runs `task` on the main thread once the current callback has returned.
  void post(std::function<void()> task) const;

private:
  app_impl *m_impl;
};

// One page command as the bridge delivers it.
struct invocation {
  std::string command;
  nlohmann::json args;  // always an object
  application app;
  window caller;
};

// Nothing when the command is not one of the handler's; the bridge then rejects it as unknown.
using command_handler = std::function<std::optional<command_result>(const invocation &)>;
using setup_step = std::function<status(application &)>;

class builder {
public:
  builder();
  ~builder();
  builder(builder &&) noexcept;

  builder &invoke_handler(command_handler handler);
  // Plug-ins are initialised in the order they are registered.
  builder &plugin(std::unique_ptr<platform::plugin> p);
  // The order of the plug-ins' page scripts, after the shell's page API; plug-ins not named follow in
  // registration order.
  builder &page_script_order(std::vector<std::string> plugin_names);
  // Web views with the web inspector (development builds).
  builder &developer_tools(bool on);
  // Run once, on the main thread, when the event loop is ready.
  builder &setup(setup_step step);
  // Builds the application and runs its event loop until it quits. A second launch hands over to the
  // first instance and returns at once.
  status run(context::application_context ctx);

private:
  std::unique_ptr<app_impl> m_impl;
};

}  // namespace velquora::platform
