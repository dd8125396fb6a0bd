/*
 * Creates GTK toplevels around a web view and carries out the calls made through window handles.
 * create builds a shared window_impl, gives it to the application and starts the first page; the
 * handle it returns holds only a weak pointer. The handle's calls therefore lock that pointer
 * first and return a "closed" error when the window is gone, either by hand or through with_window
 * for queries and act_on for actions. When GTK destroys the toplevel, on_destroy takes the window
 * out of the application. Sizes come in as page sizes in GTK's units, while sizes and positions
 * are reported in physical pixels.
 */
#include "window.hpp"

#include <algorithm>

#include "main_loop.hpp"
#include "toplevel.hpp"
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
  // Without a pointer device the primary monitor is used, and as not every display names a primary
  // one, the first monitor comes last. With no monitor at all the caller leaves the size
  // unclamped.
  if (!monitor) monitor = gdk_display_get_primary_monitor(display);
  if (!monitor && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
  if (!monitor) return std::nullopt;
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  return area;
}

// The height the window's menubar takes above the web view: sizes given for a window are its page's sizes.
int menubar_height(const app_impl &app, const window_options &options) {
  GMenuModel *model = gtk_application_get_menubar(app.gtk());
  if (!options.show_menubar || !model) return 0;
  // The bar is built from the application's own menu model only to be measured and never joins a
  // window. sink takes over the floating reference that a new widget starts with.
  object_ptr<GtkWidget> probe = sink(gtk_menu_bar_new_from_model(model));
  gtk_widget_show_all(probe.get());  // hidden items take no room
  int minimum = 0, natural = 0;
  gtk_widget_get_preferred_height(probe.get(), &minimum, &natural);
  gtk_widget_destroy(probe.get());
  return natural;
}

// Sets the first size, and the minimum if one is given, before the window is shown. With an inner
// size of 800x600 and a menubar 27 high, the window asks for 800x627.
void apply_size(GtkWindow *gw, const window_options &options, int menubar) {
  size inner{options.inner_size.width, options.inner_size.height + menubar};
  // The clamp covers page and menubar together: if the work area is 600 high, that window becomes
  // 600 high and its page gets 573. Width and height are clamped separately, so the proportions
  // may change.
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
    // The hint applies to the whole toplevel, so the menubar is added here as well; otherwise the
    // page could shrink below its minimum by that height.
    hints.min_height = options.min_inner_size->height + menubar;
    gtk_window_set_geometry_hints(gw, nullptr, &hints, GDK_HINT_MIN_SIZE);
  }
}

}  // namespace

// Runs on the toplevel's "destroy" signal, however the window came to close. The instance number,
// unlike a label, cannot be mistaken for a later window when the page is reported gone.
void window_impl::on_destroy(GtkWidget *, gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  w.m_app.page_gone(w.m_instance);
  // The result is held until the callback ends, because w is read once more after its removal from
  // the application.
  const auto gone = w.m_app.remove_window(w);
  if (w.m_closing_quits_application) w.m_app.quit();
}

window_impl::window_impl(app_impl &app, const window_options &options, std::uint64_t instance)
    : m_app{app},
      m_label{options.label},
      m_instance{instance},
      m_closing_quits_application{options.closing_quits_application},
      m_always_on_top{options.always_on_top} {}

// GTK or WebKit may hold references to these objects beyond this point, and their handlers carry a
// raw pointer to this object. Disconnecting by that pointer keeps a late signal from reaching
// freed memory. Each pointer is tested because create may not have filled it yet.
window_impl::~window_impl() {
  if (m_view) g_signal_handlers_disconnect_by_data(m_view.get(), this);
  if (m_content) g_signal_handlers_disconnect_by_data(m_content.get(), this);
  if (m_gtk_window) g_signal_handlers_disconnect_by_data(m_gtk_window.get(), this);
}

// Labels must be non-empty and unique among open windows; both are checked before anything is
// built, so a refusal leaves nothing to undo.
result<window> window_impl::create(app_impl &app, window_options options) {
  if (options.label.empty()) return error{"a window needs a label"};
  if (app.has_window(options.label)) return error{"a window labelled " + options.label + " already exists"};

  // Counting starts at 1, which leaves 0 for a handle made from an expired pointer.
  static std::uint64_t instances = 0;
  auto w = std::make_shared<window_impl>(app, options, ++instances);
  w->make_web_view(options);

  // GTK itself owns a new toplevel, so a further reference is taken to keep the pointer valid for
  // as long as this object lives.
  w->m_gtk_window = add_ref(GTK_WINDOW(gtk_application_window_new(app.gtk())));
  GtkWindow *gw = w->m_gtk_window.get();
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(gw), options.show_menubar);
  gtk_window_set_title(gw, options.title.c_str());
  apply_size(gw, options, menubar_height(app, options));
  gtk_window_set_decorated(gw, options.decorations);
  gtk_window_set_keep_above(gw, options.always_on_top);
  if (options.centred) gtk_window_set_position(gw, GTK_WIN_POS_CENTER);
  gtk_container_add(GTK_CONTAINER(gw), GTK_WIDGET(w->m_view.get()));
  g_signal_connect(gw, "destroy", G_CALLBACK(on_destroy), w.get());
  // The application must take shared ownership here: the handle returned below is weak, and the
  // local pointer ends with this function.
  app.add_window(w);

  webkit_web_view_load_uri(w->m_view.get(), app.page_url(options.path).c_str());
  gtk_widget_show_all(GTK_WIDGET(gw));
  return window{w};
}

// The address is stored before the load is requested, so that it is in place for whatever the load
// sets off.
void window_impl::navigate(const std::string &url) {
  m_shell_navigation = url;
  webkit_web_view_load_uri(m_view.get(), url.c_str());
}

// The returned pointer keeps the object alive while the caller works with it, even if the window
// is destroyed meanwhile.
std::shared_ptr<window_impl> impl_of(const window &w) { return w.m_impl.lock(); }

// The result is a borrowed pointer with no hold on the window: use it at once and don't store it
// across callbacks.
GtkWindow *toplevel_of(const window &w) {
  auto impl = impl_of(w);
  return impl ? impl->toplevel() : nullptr;
}

// Label and instance are copied so that they can still be read, and named in errors, after the
// window has gone. An expired pointer gives an empty label and instance 0.
window::window(std::weak_ptr<window_impl> impl) : m_impl{std::move(impl)} {
  if (auto w = m_impl.lock()) {
    m_label = w->label();
    m_instance = w->instance();
  }
}

namespace {

error closed(const std::string &label) { return error{"the window " + label + " is closed"}; }

}  // namespace

// This is GTK's own visible flag: a minimised or covered window still counts as visible.
result<bool> window::is_visible() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  return gtk_widget_get_visible(GTK_WIDGET(w->toplevel())) != FALSE;
}

status window::show() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  gtk_widget_show(GTK_WIDGET(w->toplevel()));
  return {};
}

// The window keeps its page and its label while hidden, and show brings it back.
status window::hide() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  gtk_widget_hide(GTK_WIDGET(w->toplevel()));
  return {};
}

// Presenting also shows a hidden window and restores a minimised one.
status window::focus() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  gtk_window_present(w->toplevel());
  return {};
}

// This only asks for the close. The window goes when GTK handles the request, so a successful
// status does not mean that the handle has expired.
status window::close() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  gtk_window_close(w->toplevel());
  return {};
}

status window::print() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  // The dialog runs its own loop; opening it from inside a page command would block the reply.
  post_to_main_loop([weak = std::weak_ptr<window_impl>{w}] {
    // Only a weak pointer is queued, so a window closed in the meantime is skipped without an
    // error. Once locked, it stays alive for as long as the dialog runs.
    if (auto shown = weak.lock()) {
      object_ptr<WebKitPrintOperation> operation{webkit_print_operation_new(shown->web_view())};
      webkit_print_operation_run_dialog(operation.get(), shown->toplevel());
    }
  });
  return {};
}

status window::navigate(const std::string &url) const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  w->navigate(url);
  return {};
}

namespace {

// Before the toplevel is realized it has no GdkWindow; the empty state then makes each flag read
// as unset.
GdkWindowState gdk_state(const window_impl &w) {
  GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w.toplevel()));
  return gdk ? gdk_window_get_state(gdk) : GdkWindowState{};
}

int scale_of(const window_impl &w) { return gtk_widget_get_scale_factor(GTK_WIDGET(w.toplevel())); }

// Runs `read` on the live window, or fails as closed.
template <typename Read>
auto with_window(const std::weak_ptr<window_impl> &weak, const std::string &label, Read read)
    -> result<decltype(read(std::declval<window_impl &>()))> {
  auto w = weak.lock();
  if (!w) return closed(label);
  return read(*w);
}

// Success means that the request was made: the window manager may carry it out later or ignore it.
template <typename Act>
status act_on(const std::weak_ptr<window_impl> &weak, const std::string &label, Act act) {
  auto w = weak.lock();
  if (!w) return closed(label);
  act(*w);
  return {};
}

}  // namespace

result<window_state> window::state() const {
  return with_window(m_impl, m_label, [](window_impl &w) {
    GtkWindow *gw = w.toplevel();
    const GdkWindowState s = gdk_state(w);
    // GTK 3 has no getters for minimised and fullscreen, so those two come from the GdkWindow's
    // state bits. always_on_top is the value given at creation, not one read back from the
    // desktop.
    return window_state{
        .visible = gtk_widget_get_visible(GTK_WIDGET(gw)) != FALSE,
        .focused = gtk_window_is_active(gw) != FALSE,
        .maximized = gtk_window_is_maximized(gw) != FALSE,
        .minimized = (s & GDK_WINDOW_STATE_ICONIFIED) != 0,
        .fullscreen = (s & GDK_WINDOW_STATE_FULLSCREEN) != 0,
        .decorated = gtk_window_get_decorated(gw) != FALSE,
        .resizable = gtk_window_get_resizable(gw) != FALSE,
        .closable = gtk_window_get_deletable(gw) != FALSE,
        .enabled = gtk_widget_get_sensitive(GTK_WIDGET(gw)) != FALSE,
        .always_on_top = w.always_on_top(),
    };
  });
}

result<std::string> window::title() const {
  return with_window(m_impl, m_label, [](window_impl &w) {
    const char *title = gtk_window_get_title(w.toplevel());
    return std::string{title ? title : ""};
  });
}

status window::set_title(const std::string &title) const {
  return act_on(m_impl, m_label, [&](window_impl &w) { gtk_window_set_title(w.toplevel(), title.c_str()); });
}

result<size> window::inner_size() const {
  return with_window(m_impl, m_label, [](window_impl &w) {
    GtkAllocation a{};
    gtk_widget_get_allocation(GTK_WIDGET(w.web_view()), &a);
    // GTK measures in application pixels: a view of 800x600 at scale 2 is reported as 1600x1200.
    return size{a.width * scale_of(w), a.height * scale_of(w)};
  });
}

result<size> window::outer_size() const {
  return with_window(m_impl, m_label, [](window_impl &w) {
    GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w.toplevel()));
    // A window not yet realized reports a zero size, not an error; the position queries do
    // likewise with 0,0.
    if (!gdk) return size{};
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gdk, &frame);
    return size{frame.width * scale_of(w), frame.height * scale_of(w)};
  });
}

result<position> window::inner_position() const {
  return with_window(m_impl, m_label, [](window_impl &w) {
    GtkWidget *view = GTK_WIDGET(w.web_view());
    GdkWindow *gdk = gtk_widget_get_window(view);
    if (!gdk) return position{};
    int x = 0, y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    // A widget without a GdkWindow of its own draws in its parent's, so the origin found above is
    // the parent's and the view's offset must be added. With origin 100,50, offset 0,27 and scale
    // 2, the result is 200,154.
    if (!gtk_widget_get_has_window(view)) {
      GtkAllocation a{};
      gtk_widget_get_allocation(view, &a);
      x += a.x;
      y += a.y;
    }
    return position{x * scale_of(w), y * scale_of(w)};
  });
}

result<position> window::outer_position() const {
  return with_window(m_impl, m_label, [](window_impl &w) {
    GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w.toplevel()));
    if (!gdk) return position{};
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gdk, &frame);
    return position{frame.x * scale_of(w), frame.y * scale_of(w)};
  });
}

result<int> window::scale_factor() const {
  return with_window(m_impl, m_label, [](window_impl &w) { return scale_of(w); });
}

status window::maximize() const {
  return act_on(m_impl, m_label, [](window_impl &w) { gtk_window_maximize(w.toplevel()); });
}

status window::unmaximize() const {
  return act_on(m_impl, m_label, [](window_impl &w) { gtk_window_unmaximize(w.toplevel()); });
}

status window::minimize() const {
  return act_on(m_impl, m_label, [](window_impl &w) { gtk_window_iconify(w.toplevel()); });
}

// An empty optional means that the page has had no press yet; an error means that the window is
// closed.
result<std::optional<unsigned>> window::last_press_button() const {
  return with_window(m_impl, m_label, [](window_impl &w) {
    return w.last_press() ? std::optional<unsigned>{w.last_press()->button} : std::nullopt;
  });
}

result<bool> window::pointer_button_down(unsigned button) const {
  return with_window(m_impl, m_label, [button](window_impl &w) {
    GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w.toplevel()));
    GdkSeat *seat = gdk ? gdk_display_get_default_seat(gdk_window_get_display(gdk)) : nullptr;
    GdkDevice *pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer || button < 1 || button > 5) return false;
    GdkModifierType mask{};
    gdk_window_get_device_position(gdk, pointer, nullptr, nullptr, &mask);
    // The button masks are consecutive bits, so button 3 shifts the first mask by two places. GDK
    // has masks for five buttons only, hence the range check above.
    return (mask & (GDK_BUTTON1_MASK << (button - 1))) != 0;
  });
}

status window::begin_move_drag() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  const GdkEventButton *press = w->last_press();
  if (!press) return error{"no pointer press to drag the window with"};
  // The button, the root coordinates and the time must come from the real press: the window
  // manager uses them to anchor the drag and to know which release ends it.
  gtk_window_begin_move_drag(w->toplevel(), static_cast<gint>(press->button), static_cast<gint>(press->x_root),
                             static_cast<gint>(press->y_root), press->time);
  return {};
}

status window::toggle_inspector() const {
  auto w = m_impl.lock();
  if (!w) return closed(m_label);
  // This test reads the view's own setting, so it needs no access to the application's
  // configuration.
  if (!webkit_settings_get_enable_developer_extras(webkit_web_view_get_settings(w->web_view()))) {
    return error{"developer tools are off in this build"};
  }
  WebKitWebInspector *inspector = webkit_web_view_get_inspector(w->web_view());
  if (webkit_web_inspector_get_web_view(inspector)) {
    webkit_web_inspector_close(inspector);
  } else {
    webkit_web_inspector_show(inspector);
  }
  return {};
}

}  // namespace velquora::platform
