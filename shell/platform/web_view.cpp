// The one web view of a window: its scripts, settings and navigation policy.

#include "bridge.hpp"
#include "policy/app_origin.hpp"
#include "context/url.hpp"
#include "render_node.hpp"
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

constexpr std::size_t requests_kept = 8;

// An engine feature by its identifier; one this WebKit does not know is left alone.
void enable_feature(WebKitSettings *settings, std::string_view identifier) {
  WebKitFeatureList *features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature *feature = webkit_feature_list_get(features, i);
    if (identifier == webkit_feature_get_identifier(feature)) webkit_settings_set_feature_enabled(settings, feature, TRUE);
  }
  webkit_feature_list_unref(features);
}

}  // namespace

// Swaps in a fresh nonce for the next page. The bridge must stay ahead of the scripts that call it, so they go
// back in after it.
void window_impl::renew_bridge_script() {
  WebKitUserContentManager *content = m_content.get();
  if (m_bridge_script) webkit_user_content_manager_remove_script(content, m_bridge_script.get());
  for (const auto &script : m_app_scripts) webkit_user_content_manager_remove_script(content, script.get());
  m_next_nonce = bridge::new_nonce();
  m_bridge_script = make_script(bridge::page_script(m_next_nonce), app_pages(m_app));
  webkit_user_content_manager_add_script(content, m_bridge_script.get());
  for (const auto &script : m_app_scripts) webkit_user_content_manager_add_script(content, script.get());
}

// The committed page is the one whose scripts run now; it holds the nonce that was in place when it loaded.
// WebKit delivers a page's messages after its commit, so no call of the page before is read as this one's.
void window_impl::on_committed(const char *uri) {
  // The plug-ins' open requests belonged to the page that left.
  m_app.page_gone(m_instance);
  m_committed_uri = uri ? uri : "";
  m_committed_nonce = policy::on_app_origin(m_committed_uri, m_app.bridge_origins()) ? m_next_nonce : std::string{};
  renew_bridge_script();
}

// The address as its page wrote it: WebKit names a starting load with escapes of plain letters decoded.
std::string window_impl::as_requested(std::string_view loading) const {
  for (auto it = m_requested.rbegin(); it != m_requested.rend(); ++it) {
    if (context::same_address(*it, loading)) return *it;
  }
  return std::string{loading};
}

void window_impl::on_load_changed(WebKitWebView *view, WebKitLoadEvent event, gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  const char *uri = webkit_web_view_get_uri(view);
  if (event == WEBKIT_LOAD_COMMITTED) return w.on_committed(uri);
  if ((event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED) && w.m_on_top_load &&
      !w.m_on_top_load(w.as_requested(uri ? uri : ""))) {
    webkit_web_view_stop_loading(view);
  }
}

bool window_impl::shell_started(const std::string &uri) {
  if (!m_shell_navigation || !context::same_address(*m_shell_navigation, uri)) return false;
  m_shell_navigation.reset();
  return true;
}

gboolean window_impl::on_decide_policy(WebKitWebView *, WebKitPolicyDecision *decision, WebKitPolicyDecisionType type,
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
  const bool allowed = w.shell_started(uri) || history ||
                       policy::app_entry_allowed(uri, w.m_committed_uri, w.m_app.bridge_origins());
  if (allowed && (!w.m_on_navigation || w.m_on_navigation(uri))) {
    w.m_requested.push_back(uri);
    if (w.m_requested.size() > requests_kept) w.m_requested.pop_front();
    return FALSE;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// start_dragging arrives over the bridge, after the press it answers; GTK needs that press to move the window.
gboolean window_impl::on_button_press(GtkWidget *, GdkEventButton *event, gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  if (event->type == GDK_BUTTON_PRESS) w.m_last_press.reset(gdk_event_copy(reinterpret_cast<GdkEvent *>(event)));
  return FALSE;
}

// Judged by the committed page, like the bridge: a frame or a page still loading does not decide it.
gboolean window_impl::on_permission_request(WebKitWebView *, WebKitPermissionRequest *request, gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  const auto kind = WEBKIT_IS_GEOLOCATION_PERMISSION_REQUEST(request) ? bridge::permission_kind::geolocation
                                                                      : bridge::permission_kind::other;
  switch (bridge::answer_permission(kind, w.m_committed_uri, w.m_app.bridge_origins())) {
  case bridge::permission_answer::allow: webkit_permission_request_allow(request); return TRUE;
  case bridge::permission_answer::deny: webkit_permission_request_deny(request); return TRUE;
  case bridge::permission_answer::webkit_default: return FALSE;
  }
  return FALSE;
}

void window_impl::make_web_view(const window_options &options) {
  m_web_context = m_app.web_context_for(options.persistent_data);
  m_content = object_ptr<WebKitUserContentManager>{webkit_user_content_manager_new()};
  const pattern_list every_page{{}};
  for (const auto &script : options.initialization_scripts) {
    webkit_user_content_manager_add_script(m_content.get(), make_script(script, every_page).get());
  }
  const auto app_only = app_pages(m_app);
  for (const auto &script : options.app_initialization_scripts) {
    webkit_user_content_manager_add_script(m_content.get(), make_script(script, app_only).get());
  }
  for (const auto &script : m_app.page_scripts()) m_app_scripts.push_back(make_script(script, app_only));
  renew_bridge_script();
  install_bridge();

  m_view = sink(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", m_web_context.get(),
                                             "user-content-manager", m_content.get(), nullptr)));
  WebKitSettings *settings = webkit_web_view_get_settings(m_view.get());
  // A page restored from the back-forward cache would come back holding a nonce already replaced.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, m_app.developer_tools());
  // Without a GPU, Mesa composites every frame of the whole window in software GL: a clock ticking in a
  // corner then costs about 400 ms of CPU a second. Redrawing only what changed cuts that to about 60.
  static const bool software_gl = !has_render_node();
  if (software_gl) enable_feature(settings, "UseDamagingInformationForCompositing");
  m_on_navigation = options.on_navigation;
  m_on_top_load = options.on_top_load;
  g_signal_connect(m_view.get(), "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(m_view.get(), "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(m_view.get(), "button-press-event", G_CALLBACK(on_button_press), this);
  g_signal_connect(m_view.get(), "permission-request", G_CALLBACK(on_permission_request), this);
}

}  // namespace velquora::platform
