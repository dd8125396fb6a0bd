// plugin:webview|internal_toggle_devtools: the inspector exists in development builds only.
#include "core_groups.hpp"
#include "sync_group.hpp"

namespace velquora::shell {

namespace {

command_result toggle_devtools(const platform::plugin_call &c) {
  // Without a dev_source the command is still registered, but it answers with an error and leaves
  // the inspector alone.
  if (!c.call.app.context().config.dev_source) return command_error{"developer tools are off in this build"};
  // toggle_inspector returns a value only on failure; success is answered with JSON null.
  if (auto failed = c.call.caller.toggle_inspector()) return command_error{failed->text};
  return nlohmann::json(nullptr);
}

}  // namespace

std::unique_ptr<platform::plugin> webview_group() {
  return std::make_unique<sync_group>(
      "webview", std::map<std::string, sync_group::command_fn, std::less<>>{
                     {"internal_toggle_devtools", toggle_devtools},
                 });
}

}  // namespace velquora::shell
