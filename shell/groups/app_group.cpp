// plugin:app|name, version and identifier, from the built-in configuration.
#include "core_groups.hpp"
#include "sync_group.hpp"

namespace velquora::shell {

namespace {

// The configuration is fetched through the call each time, because command_fn is a plain function
// pointer and the lambdas below therefore cannot capture it.
const context::configuration &config(const platform::plugin_call &c) { return c.call.app.context().config; }

}  // namespace

std::unique_ptr<platform::plugin> app_group() {
  using json = nlohmann::json;
  return std::make_unique<sync_group>(
      "app", std::map<std::string, sync_group::command_fn, std::less<>>{
                 {"name", [](const platform::plugin_call &c) { return command_result{json(config(c).product_name)}; }},
                 {"version", [](const platform::plugin_call &c) { return command_result{json(config(c).version)}; }},
                 {"identifier",
                  [](const platform::plugin_call &c) { return command_result{json(config(c).identifier)}; }},
             });
}

// The groups are pushed one by one because a vector built from an initializer list copies its
// elements, and a unique_ptr cannot be copied.
std::vector<std::unique_ptr<platform::plugin>> core_groups() {
  std::vector<std::unique_ptr<platform::plugin>> groups;
  groups.push_back(app_group());
  groups.push_back(window_group());
  groups.push_back(webview_group());
  return groups;
}

}  // namespace velquora::shell
