#include "window.hpp"

#include <algorithm>

#include "bridge.hpp"
#include "web_view.hpp"
#include "window_impl.hpp"

namespace velquora::platform {

namespace {

// The work area of the monitor the window will open on (the one under the pointer, as GTK centres there).
std::optional<GdkRectangle> work_area() {
  GdkDisplay *display = gdk_display_get_default();
  if (!display) return std::nullopt;
  GdkMonitor *monitor = nullptr;
  if (GdkSeat *seat = gdk_display_get_default_seat(display)) {
    if (GdkDevice *pointer = gdk_seat_get_pointer(seat)) {
      int x = 0, y = 0;
      gdk_device_get_position(pointer, nullptr, &x, &y);
      monitor = gdk_display_get_monitor_at_point(display, x, y);
    }
  }
  if (!monitor) monitor = gdk_display_get_primary_monitor(display);
  if (!monitor && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
  if (!monitor) return std::nullopt;
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  return area;
}

void on_destroy(GtkWidget *, gpointer data) {
  auto *w = static_cast<window_impl *>(data);
  page_gone(*w);
  app_impl &app = w->app;
  const bool quits = w->closing_quits_application;
  std::shared_ptr<window_impl> gone;
  if (auto it = app.windows.find(w->label); it != app.windows.end() && it->second.get() == w) {
    gone = std::move(it->second);
    app.windows.erase(it);
  }
  if (quits) application{app}.quit();
}

void apply_size(GtkWindow *gw, const window_options &options) {
  size inner = options.inner_size;
  if (options.prevent_overflow) {
    if (const auto area = work_area()) {
      inner.width = std::min(inner.width, area->width);
      inner.height = std::min(inner.height, area->height);
    }
  }
  if (options.resizable) {
    gtk_window_set_default_size(gw, inner.width, inner.height);
  } else {
    // GTK ignores the default size of a window that cannot be resized; its size request holds instead.
    gtk_widget_set_size_request(GTK_WIDGET(gw), inner.width, inner.height);
    gtk_window_set_resizable(gw, FALSE);
  }
  if (options.min_inner_size) {
    GdkGeometry hints{};
    hints.min_width = options.min_inner_size->width;
    hints.min_height = options.min_inner_size->height;
    gtk_window_set_geometry_hints(gw, nullptr, &hints, GDK_HINT_MIN_SIZE);
  }
}

gboolean run_print_dialog(gpointer data) {
  auto *weak = static_cast<std::weak_ptr<window_impl> *>(data);
  if (auto w = weak->lock()) {
    object_ptr<WebKitPrintOperation> operation{webkit_print_operation_new(w->view.get())};
    webkit_print_operation_run_dialog(operation.get(), w->gtk_window.get());
  }
  delete weak;
  return G_SOURCE_REMOVE;
}

}  // namespace

window_impl::~window_impl() {
  if (view) g_signal_handlers_disconnect_by_data(view.get(), this);
  if (content) g_signal_handlers_disconnect_by_data(content.get(), this);
  if (gtk_window) g_signal_handlers_disconnect_by_data(gtk_window.get(), this);
}

result<window> create_window(app_impl &app, window_options options) {
  if (options.label.empty()) return error{"a window needs a label"};
  if (app.windows.contains(options.label)) return error{"a window labelled " + options.label + " already exists"};

  static std::uint64_t instances = 0;
  auto w = std::make_shared<window_impl>(app, options.label);
  w->instance = ++instances;
  w->nonce = bridge::new_nonce();
  w->closing_quits_application = options.closing_quits_application;
  w->always_on_top = options.always_on_top;
  make_web_view(*w, options);

  w->gtk_window = add_ref(GTK_WINDOW(gtk_application_window_new(app.gtk.get())));
  GtkWindow *gw = w->gtk_window.get();
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(gw), options.show_menubar);
  gtk_window_set_title(gw, options.title.c_str());
  apply_size(gw, options);
  gtk_window_set_decorated(gw, options.decorations);
  gtk_window_set_keep_above(gw, options.always_on_top);
  if (options.centred) gtk_window_set_position(gw, GTK_WIN_POS_CENTER);
  gtk_container_add(GTK_CONTAINER(gw), GTK_WIDGET(w->view.get()));
  g_signal_connect(gw, "destroy", G_CALLBACK(on_destroy), w.get());
  app.windows.emplace(options.label, w);

  webkit_web_view_load_uri(w->view.get(), app.page_url(options.path).c_str());
  gtk_widget_show_all(GTK_WIDGET(gw));
  return window{w};
}

void page_gone(const window_impl &w) {
  for (const auto &p : w.app.plugins) p->page_gone(w.instance);
}

std::shared_ptr<window_impl> impl_of(const window &w) { return w.m_impl.lock(); }

window::window(std::weak_ptr<window_impl> impl) : m_impl{std::move(impl)} {
  if (auto w = m_impl.lock()) {
    m_label = w->label;
    m_instance = w->instance;
  }
}

namespace {

error closed(const std::string &label) { return error{"the window " + label + " is closed"}; }

}  // namespace

result<bool> window::is_visible() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  return gtk_widget_get_visible(GTK_WIDGET(w->gtk_window.get())) != FALSE;
}

status window::show() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  gtk_widget_show(GTK_WIDGET(w->gtk_window.get()));
  return {};
}

status window::hide() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  gtk_widget_hide(GTK_WIDGET(w->gtk_window.get()));
  return {};
}

status window::focus() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  gtk_window_present(w->gtk_window.get());
  return {};
}

status window::close() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  gtk_window_close(w->gtk_window.get());
  return {};
}

status window::print() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  // The dialog runs its own loop; opening it from inside a page command would block the reply.
  g_idle_add(run_print_dialog, new std::weak_ptr<window_impl>{w});
  return {};
}

status window::navigate(const std::string &url) const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  webkit_web_view_load_uri(w->view.get(), url.c_str());
  return {};
}

}  // namespace velquora::platform
