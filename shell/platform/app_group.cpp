// plugin:app|name, version and identifier, from the built-in configuration.
#include "app_impl.hpp"
#include "core_group.hpp"

namespace velquora::platform {

namespace {

// Refers to the application's own context rather than a copy, so it holds for the length of a
// command.
const context::configuration &config(const plugin_call &c) { return c.call.app.context().config; }

}  // namespace

std::unique_ptr<plugin> app_group() {
  using json = nlohmann::json;
  // The transparent std::less<> lets the map be searched with a string_view without building a
  // std::string first.
  return std::make_unique<sync_group>(
      "app", std::map<std::string, sync_group::command_fn, std::less<>>{
                 {"name", [](const plugin_call &c) { return command_result{json(config(c).product_name)}; }},
                 {"version", [](const plugin_call &c) { return command_result{json(config(c).version)}; }},
                 {"identifier", [](const plugin_call &c) { return command_result{json(config(c).identifier)}; }},
             });
}

// Passes ownership to the caller. The order of the list counts wherever plug-ins are handled in
// registration order.
std::vector<std::unique_ptr<plugin>> core_plugins() {
  std::vector<std::unique_ptr<plugin>> groups;
  groups.push_back(app_group());
  groups.push_back(window_group());
  groups.push_back(webview_group());
  return groups;
}

}  // namespace velquora::platform
