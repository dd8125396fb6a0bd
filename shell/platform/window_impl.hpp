#pragma once
// Toolkit state of one window and its web view. Private to the platform sources.

#include <functional>
#include <memory>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "app_impl.hpp"
#include "object_ptr.hpp"
#include "window.hpp"

namespace velquora::platform {

class window_impl : public std::enable_shared_from_this<window_impl> {
public:
  window_impl(app_impl &app, std::string label) : app{app}, label{std::move(label)} {}
  ~window_impl();
  window_impl(const window_impl &) = delete;
  window_impl &operator=(const window_impl &) = delete;

  app_impl &app;
  const std::string label;
  std::uint64_t instance{};
  std::string nonce;  // the bridge answers only pages that present it
  object_ptr<WebKitWebContext> web_context;
  object_ptr<WebKitUserContentManager> content;
  object_ptr<WebKitWebView> view;
  object_ptr<GtkWindow> gtk_window;
  std::function<bool(const std::string &url)> on_navigation;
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
