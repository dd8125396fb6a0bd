#pragma once
// Toolkit state of one window and its web view, private to this class; its code is split by concern over
// window.cpp (the toplevel), web_view.cpp (scripts and navigation) and bridge.cpp (page commands). Only platform
// sources include this.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <jsc/jsc.h>
#include <webkit2/webkit2.h>

#include "app_impl.hpp"
#include "handle.hpp"
#include "object_ptr.hpp"
#include "responder.hpp"
#include "window.hpp"

namespace velquora::platform {

using user_script_handle = handle<WebKitUserScript, webkit_user_script_unref>;

class window_impl : public std::enable_shared_from_this<window_impl> {
public:
  static result<window> create(app_impl &app, window_options options);
  window_impl(app_impl &app, const window_options &options, std::uint64_t instance);
  ~window_impl();
  window_impl(const window_impl &) = delete;
  window_impl &operator=(const window_impl &) = delete;

  const std::string &label() const { return m_label; }
  std::uint64_t instance() const { return m_instance; }
  GtkWindow *toplevel() const { return m_gtk_window.get(); }
  WebKitWebView *web_view() const { return m_view.get(); }
  bool closing_quits_application() const { return m_closing_quits_application; }
  bool always_on_top() const { return m_always_on_top; }
  // The last pointer press the page received; null before the first.
  const GdkEventButton *last_press() const { return m_last_press ? &m_last_press->button : nullptr; }
  // Sends the window to an app route the shell chose; a page outside the app may not.
  void navigate(const std::string &url);

private:
  // web_view.cpp
  void make_web_view(const window_options &options);
  void renew_bridge_script();
  void on_committed(const char *uri);
  std::string as_requested(std::string_view loading) const;
  bool shell_started(const std::string &uri);
  static void on_load_changed(WebKitWebView *view, WebKitLoadEvent event, gpointer data);
  static gboolean on_decide_policy(WebKitWebView *, WebKitPolicyDecision *decision, WebKitPolicyDecisionType type,
                                   gpointer data);
  static gboolean on_button_press(GtkWidget *, GdkEventButton *event, gpointer data);
  static gboolean on_permission_request(WebKitWebView *, WebKitPermissionRequest *request, gpointer data);
  // bridge.cpp
  void install_bridge();
  void answer(JSCValue *message, const responder &reply);
  static gboolean on_script_message(WebKitUserContentManager *, JSCValue *message, WebKitScriptMessageReply *reply,
                                    gpointer data);
  // window.cpp
  static void on_destroy(GtkWidget *, gpointer data);

  app_impl &m_app;
  const std::string m_label;
  const std::uint64_t m_instance;
  // The address of the page shown, recorded when its load commits: never the address of a load still pending.
  std::string m_committed_uri;
  // The bridge answers only the committed app page, and only when it presents its nonce; each app page gets a
  // fresh one. `m_next_nonce` is in the scripts that the next page will run.
  std::string m_committed_nonce;
  std::string m_next_nonce;
  std::optional<std::string> m_shell_navigation;
  std::vector<user_script_handle> m_app_scripts;  // the page API and the plug-ins' scripts, app pages only
  user_script_handle m_bridge_script;
  object_ptr<WebKitWebContext> m_web_context;
  object_ptr<WebKitUserContentManager> m_content;
  object_ptr<WebKitWebView> m_view;
  object_ptr<GtkWindow> m_gtk_window;
  std::function<bool(const std::string &url)> m_on_navigation;
  std::function<bool(const std::string &url)> m_on_top_load;
  std::deque<std::string> m_requested;  // the latest navigation addresses, as the pages wrote them
  const bool m_closing_quits_application;
  const bool m_always_on_top;
  std::unique_ptr<GdkEvent, decltype(&gdk_event_free)> m_last_press{nullptr, gdk_event_free};  // on the web view
};

// The toolkit state behind a handle; null once the window is gone.
std::shared_ptr<window_impl> impl_of(const window &w);

}  // namespace velquora::platform
