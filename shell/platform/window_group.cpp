// plugin:window|...: the calling window's state and the actions its page may take on it. Every command acts
// on the window whose page called it.
#include "core_group.hpp"
#include "window_impl.hpp"

namespace velquora::platform {

namespace {

using json = nlohmann::json;
using window_fn = command_result (*)(window_impl &, const json &args);

// Yields no flags before the toplevel is realized, so is_minimized and is_fullscreen then answer
// false.
GdkWindowState state_of(window_impl &w) {
  GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w.gtk_window.get()));
  return gdk ? gdk_window_get_state(gdk) : GdkWindowState{};
}

// Callers pass GTK's application pixels: 800 by 600 at scale 2 becomes a width of 1600 and a
// height of 1200.
json size_json(int width, int height, int scale) { return {{"width", width * scale}, {"height", height * scale}}; }
json position_json(int x, int y, int scale) { return {{"x", x * scale}, {"y", y * scale}}; }

// Sizes and positions in physical pixels.
command_result inner_size(window_impl &w, const json &) {
  // The web view is measured, not the toplevel, so the menubar and the frame are left out.
  GtkAllocation a{};
  gtk_widget_get_allocation(GTK_WIDGET(w.view.get()), &a);
  return size_json(a.width, a.height, gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window.get())));
}

command_result outer_size(window_impl &w, const json &) {
  GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w.gtk_window.get()));
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window.get()));
  if (!gdk) return size_json(0, 0, scale);
  GdkRectangle frame{};
  // Frame extents include the title bar and borders that the window manager draws, which GTK's own
  // window size leaves out.
  gdk_window_get_frame_extents(gdk, &frame);
  return size_json(frame.width, frame.height, scale);
}

command_result inner_position(window_impl &w, const json &) {
  GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w.view.get()));
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window.get()));
  int x = 0, y = 0;
  // Without a GdkWindow x and y stay 0 and the offset below is skipped too, so the page gets 0,0
  // and not a bare offset.
  if (gdk) gdk_window_get_origin(gdk, &x, &y);
  GtkAllocation a{};
  gtk_widget_get_allocation(GTK_WIDGET(w.view.get()), &a);
  // A view that has no GdkWindow of its own returns its parent's, and the allocation is then
  // relative to that origin. A menubar 27 high above the view, for example, moves y down by 27
  // before scaling.
  if (gdk && !gtk_widget_get_has_window(GTK_WIDGET(w.view.get()))) {
    x += a.x;
    y += a.y;
  }
  return position_json(x, y, scale);
}

command_result outer_position(window_impl &w, const json &) {
  GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w.gtk_window.get()));
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window.get()));
  if (!gdk) return position_json(0, 0, scale);
  GdkRectangle frame{};
  gdk_window_get_frame_extents(gdk, &frame);
  // This is the frame's corner, so it lies above inner_position by the height of the title bar and
  // menubar, if there are any.
  return position_json(frame.x, frame.y, scale);
}

// The press must still be held: a stale one would leave the window following the pointer until a later click.
bool still_pressed(window_impl &w, guint button) {
  GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w.gtk_window.get()));
  GdkSeat *seat = gdk ? gdk_display_get_default_seat(gdk_window_get_display(gdk)) : nullptr;
  GdkDevice *pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  // Button numbers count from 1 and GDK has masks for five of them. Anything outside that range
  // counts as not held, which also keeps the shift below within the button bits.
  if (!pointer || button < 1 || button > 5) return false;
  GdkModifierType mask{};
  gdk_window_get_device_position(gdk, pointer, nullptr, nullptr, &mask);
  // Button 1 tests the first mask unshifted, and button 3 tests the mask two bits higher.
  return (mask & (GDK_BUTTON1_MASK << (button - 1))) != 0;
}

command_result start_dragging(window_impl &w, const json &) {
  // The null test must come first, since the second test reads the stored press. A page that calls
  // this with no button held gets an error and no drag starts.
  if (!w.last_press || !still_pressed(w, w.last_press->button.button)) {
    return command_error{"no pointer press to drag the window with"};
  }
  const GdkEventButton &press = w.last_press->button;
  // The press supplies the starting point in root coordinates and the timestamp by which the
  // window manager accepts the drag. GDK stores the coordinates as doubles, so their fractions are
  // dropped.
  gtk_window_begin_move_drag(w.gtk_window.get(), static_cast<gint>(press.button), static_cast<gint>(press.x_root),
                             static_cast<gint>(press.y_root), press.time);
  return json(nullptr);
}

command_result toggle_maximize(window_impl &w, const json &) {
  // A window that cannot be resized is not maximised either: the widget's double click does nothing.
  GtkWindow *gw = w.gtk_window.get();
  // The page gets the same null reply as after a real toggle, so it cannot tell from the reply
  // that nothing happened.
  if (!gtk_window_get_resizable(gw)) return json(nullptr);
  if (gtk_window_is_maximized(gw)) {
    gtk_window_unmaximize(gw);
  } else {
    gtk_window_maximize(gw);
  }
  return json(nullptr);
}

// The title is checked before the window is touched, so a refused call leaves the old one in
// place. An empty string is accepted.
command_result set_title(window_impl &w, const json &args) {
  const auto value = args.find("value");
  // find also gives end() when args is not an object, so that case receives the same message.
  if (value == args.end() || !value->is_string()) {
    return command_error{"invalid args `value` for command `set_title`: expected a string"};
  }
  gtk_window_set_title(w.gtk_window.get(), value->get_ref<const std::string &>().c_str());
  return json(nullptr);
}

// Wraps a GTK call that returns nothing into a command that replies null. The reply says that the
// request was made, not that the window manager has followed it.
template <typename Action>
command_result act(window_impl &w, Action action) {
  action(w.gtk_window.get());
  return json(nullptr);
}

// Maps each command name, without its plugin prefix, to its function. The table is built on the
// first call and shared by all windows, so entries must keep no state of their own and work on the
// window passed in. std::less<> lets a lookup use other string types without first building a
// std::string.
const std::map<std::string, window_fn, std::less<>> &commands() {
  static const std::map<std::string, window_fn, std::less<>> table{
      {"is_visible", [](window_impl &w, const json &) -> command_result {
         // GTK's gboolean is an int; comparing it with FALSE makes the JSON value true or false
         // instead of a number.
         return json(gtk_widget_get_visible(GTK_WIDGET(w.gtk_window.get())) != FALSE);
       }},
      {"is_focused", [](window_impl &w, const json &) -> command_result {
         return json(gtk_window_is_active(w.gtk_window.get()) != FALSE);
       }},
      {"is_maximized", [](window_impl &w, const json &) -> command_result {
         return json(gtk_window_is_maximized(w.gtk_window.get()) != FALSE);
       }},
      {"is_minimized", [](window_impl &w, const json &) -> command_result {
         // GTK 3 offers no getter for this, so the GdkWindow's state bit is read, as for
         // is_fullscreen below.
         return json((state_of(w) & GDK_WINDOW_STATE_ICONIFIED) != 0);
       }},
      {"is_fullscreen", [](window_impl &w, const json &) -> command_result {
         return json((state_of(w) & GDK_WINDOW_STATE_FULLSCREEN) != 0);
       }},
      {"is_decorated", [](window_impl &w, const json &) -> command_result {
         return json(gtk_window_get_decorated(w.gtk_window.get()) != FALSE);
       }},
      {"is_resizable", [](window_impl &w, const json &) -> command_result {
         return json(gtk_window_get_resizable(w.gtk_window.get()) != FALSE);
       }},
      {"is_maximizable", [](window_impl &w, const json &) -> command_result {
         // Gives the same answer as is_resizable, in keeping with toggle_maximize, which leaves a
         // fixed-size window alone.
         return json(gtk_window_get_resizable(w.gtk_window.get()) != FALSE);
       }},
      {"is_minimizable", [](window_impl &, const json &) -> command_result { return json(true); }},
      {"is_closable", [](window_impl &w, const json &) -> command_result {
         return json(gtk_window_get_deletable(w.gtk_window.get()) != FALSE);
       }},
      {"is_enabled", [](window_impl &w, const json &) -> command_result {
         return json(gtk_widget_get_sensitive(GTK_WIDGET(w.gtk_window.get())) != FALSE);
       }},
      {"is_always_on_top", [](window_impl &w, const json &) -> command_result { return json(w.always_on_top); }},
      {"title", [](window_impl &w, const json &) -> command_result {
         // GTK returns null when no title was set, and a string must not be built from null.
         const char *title = gtk_window_get_title(w.gtk_window.get());
         return json(title ? title : "");
       }},
      {"scale_factor", [](window_impl &w, const json &) -> command_result {
         return json(gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window.get())));
       }},
      {"inner_size", inner_size},
      {"outer_size", outer_size},
      {"inner_position", inner_position},
      {"outer_position", outer_position},
      {"get_all_windows", [](window_impl &w, const json &) -> command_result {
         json labels = json::array();
         // Lists the application's windows, the calling one included, by label only.
         for (const auto &[label, other] : w.app.windows) labels.push_back(label);
         return labels;
       }},
      {"close", [](window_impl &w, const json &) { return act(w, gtk_window_close); }},
      {"hide", [](window_impl &w, const json &) {
         // The lambda is needed for the cast: act passes a GtkWindow, while hiding and showing
         // take a GtkWidget.
         return act(w, [](GtkWindow *gw) { gtk_widget_hide(GTK_WIDGET(gw)); });
       }},
      {"show", [](window_impl &w, const json &) {
         return act(w, [](GtkWindow *gw) { gtk_widget_show(GTK_WIDGET(gw)); });
       }},
      {"maximize", [](window_impl &w, const json &) { return act(w, gtk_window_maximize); }},
      {"unmaximize", [](window_impl &w, const json &) { return act(w, gtk_window_unmaximize); }},
      {"minimize", [](window_impl &w, const json &) { return act(w, gtk_window_iconify); }},
      {"set_title", set_title},
      {"internal_toggle_maximize", toggle_maximize},
      {"start_dragging", start_dragging},
  };
  return table;
}

// Finds the command in the table, then the calling window, and runs the one on the other.
class window_commands final : public plugin {
public:
  std::string_view name() const override { return "window"; }

  // Returns false for an unknown command and leaves reply unused. For a known one it replies
  // exactly once before returning true, with an error if the window has closed.
  bool handle(const plugin_call &call, responder reply) override {
    const auto it = commands().find(call.command);
    if (it == commands().end()) return false;
    // The shared pointer is held until the reply is sent, so the window object outlives a command
    // that closes it.
    auto w = impl_of(call.call.caller);
    if (!w) {
      reply(command_error{"the window " + call.call.caller.label() + " is closed"});
    } else {
      reply(it->second(*w, call.call.args));
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<plugin> window_group() { return std::make_unique<window_commands>(); }

}  // namespace velquora::platform
