/*
 * Carries the application from the builder's settings to the end of its event loop and keeps the
 * registry of windows by label. The builder stores its settings in app_impl; run() then fixes the
 * context and page scripts before GTK starts, the startup signal initialises the plug-ins, and the
 * first activation runs the setup step. An application object is only a plain pointer to app_impl,
 * so it must not outlive it. The registry shares ownership of its windows with callers that look
 * them up.
 */
#include "application.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bridge.hpp"
#include "handle.hpp"
#include "main_loop.hpp"
#include "window_impl.hpp"

namespace velquora::platform {

std::vector<std::string> app_impl::bridge_origins() const {
  std::vector<std::string> origins{m_ctx.config.app_origin};
  if (m_ctx.config.dev_source) origins.push_back(*m_ctx.config.dev_source);
  return origins;
}

std::string app_impl::page_url(const std::string &path) const {
  std::string base = m_ctx.config.dev_source ? *m_ctx.config.dev_source : m_ctx.config.app_origin;
  if (base.ends_with('/')) base.pop_back();
  return path.starts_with('/') ? base + path : base + "/" + path;
}

std::optional<command_result> app_impl::handle(const invocation &inv) const {
  // Calling an empty std::function would throw, so without a handler a command counts as unknown.
  return m_handler ? m_handler(inv) : std::nullopt;
}

plugin *app_impl::find_plugin(std::string_view name) const {
  for (const auto &p : m_plugins) {
    if (p->name() == name) return p.get();
  }
  return nullptr;
}

void app_impl::page_gone(std::uint64_t window_instance) const {
  for (const auto &p : m_plugins) p->page_gone(window_instance);
}

std::shared_ptr<window_impl> app_impl::find_window(std::string_view label) const {
  const auto it = m_windows.find(label);
  return it == m_windows.end() ? nullptr : it->second;
}

std::vector<std::string> app_impl::window_labels() const {
  std::vector<std::string> labels;
  for (const auto &[label, w] : m_windows) labels.push_back(label);
  return labels;
}

void app_impl::add_window(std::shared_ptr<window_impl> w) {
  const std::string label = w->label();
  // emplace does not replace: if the label is already taken, the earlier window stays registered.
  m_windows.emplace(label, std::move(w));
}

std::shared_ptr<window_impl> app_impl::remove_window(const window_impl &w) {
  std::shared_ptr<window_impl> gone;
  // Comparing the address as well keeps a window from removing another one that holds the same
  // label.
  if (auto it = m_windows.find(w.label()); it != m_windows.end() && it->second.get() == &w) {
    // Taken out before the erase, because this entry may hold the last reference to the window.
    // The caller gets null when nothing matched.
    gone = std::move(it->second);
    m_windows.erase(it);
  }
  return gone;
}

window_impl *app_impl::active_window() const {
  // A new window heads the toolkit's list before it ever has the focus, so ask for the focus first.
  for (const auto &[label, w] : m_windows) {
    if (gtk_window_is_active(w->toplevel())) return w.get();
  }
  // With no window focused, GTK names the one used most recently. That may be none, or a toplevel
  // outside the registry, and then the result is null.
  GtkWindow *last = gtk_application_get_active_window(m_gtk.get());
  for (const auto &[label, w] : m_windows) {
    if (w->toplevel() == last) return w.get();
  }
  return nullptr;
}

void app_impl::quit() const {
  // Destroying a window erases it from the registry, so walk a copy of the toolkit's list.
  list_handle windows{g_list_copy(gtk_application_get_windows(m_gtk.get()))};
  for (GList *l = windows.get(); l; l = l->next) gtk_widget_destroy(GTK_WIDGET(l->data));
  // Only marks the loop to end: this call returns first, and g_application_run returns once
  // control is back in the loop.
  g_application_quit(G_APPLICATION(m_gtk.get()));
}

namespace {

void set_default_icon(const context::window_icon &icon) {
  bytes_handle bytes{g_bytes_new(icon.rgba.data(), icon.rgba.size())};
  // Four bytes per pixel and no padding between rows: an icon 32 pixels wide would need 32 * 32 *
  // 4 = 4096 bytes.
  object_ptr<GdkPixbuf> pixbuf{gdk_pixbuf_new_from_bytes(bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                         context::window_icon::size, context::window_icon::size,
                                                         context::window_icon::size * 4)};
  gtk_window_set_default_icon(pixbuf.get());
}

// For the signal callbacks below: they return nothing, so a failure in them cannot travel back
// through run().
[[noreturn]] void fatal(const char *what, const std::string &text) {
  std::fprintf(stderr, "%s: %s\n", what, text.c_str());
  std::abort();
}

}  // namespace

// GTK emits this once, in the first instance only and before its first activation, so the plug-ins
// are initialised by the time the setup step runs.
void app_impl::on_startup(GApplication *, gpointer data) {
  auto &app = *static_cast<app_impl *>(data);
  set_default_icon(app.m_ctx.icon);
  app.add_standard_actions();
  application handle{app};
  for (const auto &p : app.m_plugins) {
    if (auto failed = p->init(handle)) fatal(("failed to initialise the plug-in " + std::string{p->name()}).c_str(),
                                             failed->text);
  }
}

// The first activation is this instance's own start; later ones come from a second launch.
void app_impl::on_activate(GApplication *, gpointer data) {
  auto &app = *static_cast<app_impl *>(data);
  if (!app.m_set_up) {
    // Set before the step runs, so an activation that arrives during it cannot start it a second
    // time.
    app.m_set_up = true;
    application handle{app};
    if (app.m_setup) {
      if (auto failed = app.m_setup(handle)) fatal("failed to set up the application", failed->text);
    }
    return;
  }
  for (const auto &[label, w] : app.m_windows) {
    if (w->closing_quits_application()) gtk_window_present(w->toplevel());
  }
}

status app_impl::run(context::application_context ctx) {
  m_ctx = std::move(ctx);
  m_page_scripts = {std::string{bridge::page_api_script()}};
  // With a, b and c registered and the order {c, x}, the scripts follow as c, a, b: x matches no
  // plug-in and is skipped.
  std::vector<const plugin *> ordered;
  for (const auto &name : m_page_script_order) {
    if (const auto *p = find_plugin(name)) ordered.push_back(p);
  }
  for (const auto &p : m_plugins) {
    if (std::find(ordered.begin(), ordered.end(), p.get()) == ordered.end()) ordered.push_back(p.get());
  }
  for (const auto *p : ordered) {
    for (auto &script : p->page_scripts()) m_page_scripts.push_back(std::move(script));
  }
  // GTK accepts only a valid identifier, so a bad one is returned as an error before the
  // application object is made.
  if (!g_application_id_is_valid(m_ctx.config.identifier.c_str())) {
    return error{"invalid application identifier " + m_ctx.config.identifier};
  }
  m_gtk = object_ptr<GtkApplication>{gtk_application_new(m_ctx.config.identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS)};
  // The callbacks get a bare pointer, so app_impl must stay at one address. It lives on the heap,
  // and moving the builder does not move it.
  g_signal_connect(m_gtk.get(), "startup", G_CALLBACK(on_startup), this);
  g_signal_connect(m_gtk.get(), "activate", G_CALLBACK(on_activate), this);
  // No command line of its own: extra arguments are ignored.
  const int exit_status = g_application_run(G_APPLICATION(m_gtk.get()), 0, nullptr);
  // Expires before the windows go, so a responder used while they are torn down finds the token
  // gone and sends nothing.
  m_alive.reset();
  m_windows.clear();
  if (exit_status != 0) return error{"the event loop ended with status " + std::to_string(exit_status)};
  return {};
}

const context::application_context &application::context() const { return m_impl->context(); }

std::optional<window> application::find_window(std::string_view label) const {
  auto w = m_impl->find_window(label);
  if (!w) return std::nullopt;
  return window{w};
}

std::vector<std::string> application::window_labels() const { return m_impl->window_labels(); }

result<window> application::create_window(window_options options) const {
  return window_impl::create(*m_impl, std::move(options));
}

status application::set_menu(const menu &m) const { return m_impl->set_menubar(m); }

void application::on_menu_event(std::function<void(application &, const std::string &id)> listener) const {
  m_impl->on_menu_event(std::move(listener));
}

void application::quit() const { m_impl->quit(); }

void application::post(std::function<void()> task) const { post_to_main_loop(std::move(task)); }

builder::builder() : m_impl{std::make_unique<app_impl>()} {}
// Defined here because the header only declares app_impl, and unique_ptr needs the complete type
// to delete it.
builder::~builder() = default;
builder::builder(builder &&) noexcept = default;

builder &builder::invoke_handler(command_handler handler) {
  m_impl->set_handler(std::move(handler));
  return *this;
}

builder &builder::plugin(std::unique_ptr<platform::plugin> p) {
  m_impl->add_plugin(std::move(p));
  return *this;
}

builder &builder::page_script_order(std::vector<std::string> plugin_names) {
  m_impl->set_page_script_order(std::move(plugin_names));
  return *this;
}

builder &builder::developer_tools(bool on) {
  m_impl->set_developer_tools(on);
  return *this;
}

builder &builder::setup(setup_step step) {
  m_impl->set_setup(std::move(step));
  return *this;
}

status builder::run(context::application_context ctx) { return m_impl->run(std::move(ctx)); }

}  // namespace velquora::platform
