// plugin:webview|internal_toggle_devtools: the inspector exists in development builds only.
#include "core_group.hpp"
#include "window_impl.hpp"

namespace velquora::platform {

namespace {

// The build check comes before the window lookup, so a call in a build without dev_source gets
// that error even if its window has closed too.
command_result toggle_devtools(const plugin_call &c) {
  if (!c.call.app.context().config.dev_source) return command_error{"developer tools are off in this build"};
  auto w = impl_of(c.call.caller);
  if (!w) return command_error{"the window " + c.call.caller.label() + " is closed"};
  WebKitWebInspector *inspector = webkit_web_view_get_inspector(w->view.get());
  // WebKit returns null here while the inspector is not open, so this view serves as the open test
  // and no flag is kept.
  if (webkit_web_inspector_get_web_view(inspector)) {
    webkit_web_inspector_close(inspector);
  } else {
    webkit_web_inspector_show(inspector);
  }
  return nlohmann::json(nullptr);
}

}  // namespace

// The command answers before it returns, hence a sync_group.
std::unique_ptr<plugin> webview_group() {
  return std::make_unique<sync_group>(
      "webview", std::map<std::string, sync_group::command_fn, std::less<>>{
                     {"internal_toggle_devtools", toggle_devtools},
                 });
}

}  // namespace velquora::platform
