#include "web_view.hpp"

#include "bridge.hpp"
#include "policy/app_origin.hpp"
#include "context/url.hpp"
#include "web_context.hpp"
#include "window_impl.hpp"

namespace velquora::platform {

namespace {

// Null-terminated, for webkit_user_script_new; empty for scripts every page gets.
class pattern_list {
public:
  explicit pattern_list(std::vector<std::string> patterns) : m_patterns{std::move(patterns)} {
    for (const auto &p : m_patterns) m_pointers.push_back(p.c_str());
    m_pointers.push_back(nullptr);
  }
  const gchar *const *get() const { return m_patterns.empty() ? nullptr : m_pointers.data(); }

private:
  std::vector<std::string> m_patterns;
  std::vector<const gchar *> m_pointers;
};

user_script_handle make_script(const std::string &source, const pattern_list &allowed) {
  return user_script_handle{webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowed.get(),
                                                   nullptr)};
}

pattern_list app_pages(const app_impl &app) {
  std::vector<std::string> patterns;
  for (const auto &origin : app.bridge_origins()) patterns.push_back(policy::injection_pattern(origin));
  return pattern_list{std::move(patterns)};
}

// Swaps in a fresh nonce for the next page. The bridge must stay ahead of the scripts that call it, so they go
// back in after it.
void renew_bridge_script(window_impl &w) {
  WebKitUserContentManager *content = w.content.get();
  if (w.bridge_script) webkit_user_content_manager_remove_script(content, w.bridge_script.get());
  for (const auto &script : w.app_scripts) webkit_user_content_manager_remove_script(content, script.get());
  w.next_nonce = bridge::new_nonce();
  w.bridge_script = make_script(bridge::page_script(w.next_nonce), app_pages(w.app));
  webkit_user_content_manager_add_script(content, w.bridge_script.get());
  for (const auto &script : w.app_scripts) webkit_user_content_manager_add_script(content, script.get());
}

// The committed page is the one whose scripts run now; it holds the nonce that was in place when it loaded.
// WebKit delivers a page's messages after its commit, so no call of the page before is read as this one's.
void on_committed(window_impl &w, const char *uri) {
  // The plug-ins' open requests belonged to the page that left.
  page_gone(w);
  w.committed_uri = uri ? uri : "";
  const auto origins = w.app.bridge_origins();
  w.committed_nonce = policy::on_app_origin(w.committed_uri, origins) ? w.next_nonce : std::string{};
  renew_bridge_script(w);
}

constexpr std::size_t requests_kept = 8;

// The address as its page wrote it: WebKit names a starting load with escapes of plain letters decoded.
std::string as_requested(const window_impl &w, std::string_view loading) {
  for (auto it = w.requested.rbegin(); it != w.requested.rend(); ++it) {
    if (context::same_address(*it, loading)) return *it;
  }
  return std::string{loading};
}

void on_load_changed(WebKitWebView *view, WebKitLoadEvent event, gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  const char *uri = webkit_web_view_get_uri(view);
  if (event == WEBKIT_LOAD_COMMITTED) return on_committed(w, uri);
  if ((event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED) && w.on_top_load &&
      !w.on_top_load(as_requested(w, uri ? uri : ""))) {
    webkit_web_view_stop_loading(view);
  }
}

bool shell_started(window_impl &w, const std::string &uri) {
  if (!w.shell_navigation || !context::same_address(*w.shell_navigation, uri)) return false;
  w.shell_navigation.reset();
  return true;
}

gboolean on_decide_policy(WebKitWebView *, WebKitPolicyDecision *decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  auto *action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char *requested = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string uri = requested ? requested : "";
  // Back and forward revisit addresses the app itself went to; a new entry into an app route needs an app page
  // or the shell behind it.
  const bool history = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_BACK_FORWARD;
  const bool allowed = shell_started(w, uri) || history ||
                       policy::app_entry_allowed(uri, w.committed_uri, w.app.bridge_origins());
  if (allowed && (!w.on_navigation || w.on_navigation(uri))) {
    w.requested.push_back(uri);
    if (w.requested.size() > requests_kept) w.requested.pop_front();
    return FALSE;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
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
  const pattern_list every_page{{}};
  for (const auto &script : options.initialization_scripts) {
    webkit_user_content_manager_add_script(w.content.get(), make_script(script, every_page).get());
  }
  const auto app_only = app_pages(w.app);
  for (const auto &script : options.app_initialization_scripts) {
    webkit_user_content_manager_add_script(w.content.get(), make_script(script, app_only).get());
  }
  for (const auto &script : w.app.page_scripts) w.app_scripts.push_back(make_script(script, app_only));
  renew_bridge_script(w);
  install_bridge(w);

  w.view = sink(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", w.web_context.get(),
                                             "user-content-manager", w.content.get(), nullptr)));
  WebKitSettings *settings = webkit_web_view_get_settings(w.view.get());
  // A page restored from the back-forward cache would come back holding a nonce already replaced.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, w.app.developer_tools);
  w.on_navigation = options.on_navigation;
  w.on_top_load = options.on_top_load;
  g_signal_connect(w.view.get(), "decide-policy", G_CALLBACK(on_decide_policy), &w);
  g_signal_connect(w.view.get(), "load-changed", G_CALLBACK(on_load_changed), &w);
  g_signal_connect(w.view.get(), "button-press-event", G_CALLBACK(on_button_press), &w);
}

}  // namespace velquora::platform
