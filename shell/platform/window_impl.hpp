#pragma once
// Toolkit state of one window and its web view. Private to the platform sources.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "app_impl.hpp"
#include "handle.hpp"
#include "object_ptr.hpp"
#include "window.hpp"

namespace velquora::platform {

using user_script_handle = handle<WebKitUserScript, webkit_user_script_unref>;

class window_impl : public std::enable_shared_from_this<window_impl> {
public:
  window_impl(app_impl &app, std::string label) : app{app}, label{std::move(label)} {}
  ~window_impl();
  window_impl(const window_impl &) = delete;
  window_impl &operator=(const window_impl &) = delete;

  app_impl &app;
  const std::string label;
  std::uint64_t instance{};
  // The address of the page shown, recorded when its load commits: never the address of a load still pending.
  std::string committed_uri;
  // The bridge answers only the committed app page, and only when it presents its nonce; each app page gets a
  // fresh one. `next_nonce` is in the scripts that the next page will run.
  std::string committed_nonce;
  std::string next_nonce;
  // An app route the shell itself sends the window to; a page outside the app may not.
  std::optional<std::string> shell_navigation;
  std::vector<user_script_handle> app_scripts;  // the page API and the plug-ins' scripts, app pages only
  user_script_handle bridge_script;
  object_ptr<WebKitWebContext> web_context;
  object_ptr<WebKitUserContentManager> content;
  object_ptr<WebKitWebView> view;
  object_ptr<GtkWindow> gtk_window;
  std::function<bool(const std::string &url)> on_navigation;
  std::function<bool(const std::string &url)> on_top_load;
  std::deque<std::string> requested;  // the latest navigation addresses, as the pages wrote them
  bool closing_quits_application{false};
  bool always_on_top{false};
  std::unique_ptr<GdkEvent, decltype(&gdk_event_free)> last_press{nullptr, gdk_event_free};  // on the web view
};

// The toolkit state behind a handle; null once the window is gone.
std::shared_ptr<window_impl> impl_of(const window &w);

result<window> create_window(app_impl &app, window_options options);

// Tells the plug-ins that the window's page is gone (a new load committed, or the window closed).
void page_gone(const window_impl &w);

}  // namespace velquora::platform
