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
  std::vector<std::string> origins{ctx.config.app_origin};
  if (ctx.config.dev_source) origins.push_back(*ctx.config.dev_source);
  return origins;
}

std::string app_impl::page_url(const std::string &path) const {
  std::string base = ctx.config.dev_source ? *ctx.config.dev_source : ctx.config.app_origin;
  if (base.ends_with('/')) base.pop_back();
  return path.starts_with('/') ? base + path : base + "/" + path;
}

window_impl *app_impl::find(GtkWindow *w) const {
  for (const auto &[label, impl] : windows) {
    if (impl->gtk_window.get() == w) return impl.get();
  }
  return nullptr;
}

plugin *app_impl::find_plugin(std::string_view name) const {
  for (const auto &p : plugins) {
    if (p->name() == name) return p.get();
  }
  return nullptr;
}

window_impl *active_window(const app_impl &app) {
  // A new window heads the toolkit's list before it ever has the focus, so ask for the focus first.
  for (const auto &[label, w] : app.windows) {
    if (gtk_window_is_active(w->gtk_window.get())) return w.get();
  }
  return app.find(gtk_application_get_active_window(app.gtk.get()));
}

namespace {

void set_default_icon(const context::window_icon &icon) {
  bytes_handle bytes{g_bytes_new(icon.rgba.data(), icon.rgba.size())};
  object_ptr<GdkPixbuf> pixbuf{gdk_pixbuf_new_from_bytes(bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                         context::window_icon::size, context::window_icon::size,
                                                         context::window_icon::size * 4)};
  gtk_window_set_default_icon(pixbuf.get());
}

[[noreturn]] void fatal(const char *what, const std::string &text) {
  std::fprintf(stderr, "%s: %s\n", what, text.c_str());
  std::abort();
}

void on_startup(GApplication *, gpointer data) {
  auto &app = *static_cast<app_impl *>(data);
  set_default_icon(app.ctx.icon);
  add_standard_actions(app);
  application handle{app};
  for (const auto &p : app.plugins) {
    if (auto failed = p->init(handle)) fatal(("failed to initialise the plug-in " + std::string{p->name()}).c_str(),
                                             failed->text);
  }
}

// The first activation is this instance's own start; later ones come from a second launch.
void on_activate(GApplication *, gpointer data) {
  auto &app = *static_cast<app_impl *>(data);
  if (!app.set_up) {
    app.set_up = true;
    application handle{app};
    if (app.setup) {
      if (auto failed = app.setup(handle)) fatal("failed to set up the application", failed->text);
    }
    return;
  }
  for (const auto &[label, w] : app.windows) {
    if (w->closing_quits_application) gtk_window_present(w->gtk_window.get());
  }
}

}  // namespace

const context::application_context &application::context() const { return m_impl->ctx; }

std::optional<window> application::find_window(std::string_view label) const {
  const auto it = m_impl->windows.find(label);
  if (it == m_impl->windows.end()) return std::nullopt;
  return window{it->second};
}

std::vector<std::string> application::window_labels() const {
  std::vector<std::string> labels;
  for (const auto &[label, w] : m_impl->windows) labels.push_back(label);
  return labels;
}

result<window> application::create_window(window_options options) const {
  return platform::create_window(*m_impl, std::move(options));
}

status application::set_menu(const menu &m) const { return set_menubar(*m_impl, m); }

void application::on_menu_event(std::function<void(application &, const std::string &id)> listener) const {
  m_impl->menu_listener = std::move(listener);
}

void application::quit() const {
  // Destroying a window erases it from the registry, so walk a copy of the toolkit's list.
  list_handle windows{g_list_copy(gtk_application_get_windows(m_impl->gtk.get()))};
  for (GList *l = windows.get(); l; l = l->next) gtk_widget_destroy(GTK_WIDGET(l->data));
  g_application_quit(G_APPLICATION(m_impl->gtk.get()));
}

void application::post(std::function<void()> task) const { post_to_main_loop(std::move(task)); }

builder::builder() : m_impl{std::make_unique<app_impl>()} {}
builder::~builder() = default;
builder::builder(builder &&) noexcept = default;

builder &builder::invoke_handler(command_handler handler) {
  m_impl->handler = std::move(handler);
  return *this;
}

builder &builder::plugin(std::unique_ptr<platform::plugin> p) {
  m_impl->plugins.push_back(std::move(p));
  return *this;
}

builder &builder::page_script_order(std::vector<std::string> plugin_names) {
  m_impl->page_script_order = std::move(plugin_names);
  return *this;
}

builder &builder::developer_tools(bool on) {
  m_impl->developer_tools = on;
  return *this;
}

builder &builder::setup(setup_step step) {
  m_impl->setup = std::move(step);
  return *this;
}

status builder::run(context::application_context ctx) {
  app_impl &app = *m_impl;
  app.ctx = std::move(ctx);
  app.page_scripts = {std::string{bridge::page_api_script()}};
  std::vector<const platform::plugin *> ordered;
  for (const auto &name : app.page_script_order) {
    if (const auto *p = app.find_plugin(name)) ordered.push_back(p);
  }
  for (const auto &p : app.plugins) {
    if (std::find(ordered.begin(), ordered.end(), p.get()) == ordered.end()) ordered.push_back(p.get());
  }
  for (const auto *p : ordered) {
    for (auto &script : p->page_scripts()) app.page_scripts.push_back(std::move(script));
  }
  if (!g_application_id_is_valid(app.ctx.config.identifier.c_str())) {
    return error{"invalid application identifier " + app.ctx.config.identifier};
  }
  app.gtk = object_ptr<GtkApplication>{gtk_application_new(app.ctx.config.identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS)};
  g_signal_connect(app.gtk.get(), "startup", G_CALLBACK(on_startup), &app);
  g_signal_connect(app.gtk.get(), "activate", G_CALLBACK(on_activate), &app);
  // No command line of its own: extra arguments are ignored.
  const int exit_status = g_application_run(G_APPLICATION(app.gtk.get()), 0, nullptr);
  app.alive.reset();
  app.windows.clear();
  if (exit_status != 0) return error{"the event loop ended with status " + std::to_string(exit_status)};
  return {};
}

}  // namespace velquora::platform
