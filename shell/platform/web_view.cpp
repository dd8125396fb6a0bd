#include "web_view.hpp"

#include "bridge.hpp"
#include "web_context.hpp"
#include "window_impl.hpp"

namespace velquora::platform {

namespace {

void add_script(WebKitUserContentManager *content, const std::string &source) {
  WebKitUserScript *script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

gboolean on_decide_policy(WebKitWebView *, WebKitPolicyDecision *decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  if (!w.on_navigation) return FALSE;
  auto *action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char *uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (w.on_navigation(uri ? uri : "")) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void on_load_changed(WebKitWebView *, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_COMMITTED) page_gone(*static_cast<window_impl *>(data));
}

// start_dragging arrives over the bridge, after the press it answers; GTK needs that press to move the window.
gboolean on_button_press(GtkWidget *, GdkEventButton *event, gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  if (event->type == GDK_BUTTON_PRESS) w.last_press.reset(gdk_event_copy(reinterpret_cast<GdkEvent *>(event)));
  return FALSE;
}

}  // namespace

void make_web_view(window_impl &w, const window_options &options) {
  w.web_context = web_context_for(w.app, options.persistent_data);
  w.content = object_ptr<WebKitUserContentManager>{webkit_user_content_manager_new()};
  for (const auto &script : options.initialization_scripts) add_script(w.content.get(), script);
  add_script(w.content.get(), bridge::page_script(w.nonce));
  for (const auto &script : w.app.page_scripts) add_script(w.content.get(), script);
  install_bridge(w);

  w.view = sink(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", w.web_context.get(),
                                             "user-content-manager", w.content.get(), nullptr)));
  if (w.app.ctx.config.dev_source) {
    webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(w.view.get()), TRUE);
  }
  w.on_navigation = options.on_navigation;
  g_signal_connect(w.view.get(), "decide-policy", G_CALLBACK(on_decide_policy), &w);
  g_signal_connect(w.view.get(), "button-press-event", G_CALLBACK(on_button_press), &w);
  g_signal_connect(w.view.get(), "load-changed", G_CALLBACK(on_load_changed), &w);
}

}  // namespace velquora::platform
