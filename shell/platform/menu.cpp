/*
 * Turns a menu description into a GTK menubar and routes activated entries back to the shell.
 * Entries name actions on the GtkApplication, which come in two groups. add_standard_actions
 * registers the fixed ones, answered here by run_standard on the active window. set_menubar
 * registers one "item-N" action for each of the shell's own items, replacing those of the previous
 * menu, and N is the position of the item's id in m_menu_item_ids, which menu_item_chosen looks up
 * for the listener.
 */
#include "menu.hpp"

#include <array>

#include "accelerator.hpp"
#include "window_impl.hpp"

namespace velquora::platform {

namespace {

struct standard_action {
  standard_item item;
  const char *name;
  const char *text;
};

// The name serves twice, to register the action and to form the "app." reference in the menu, so
// both stay in step. A new standard_item needs a row and a larger count here: without a row,
// action_of resolves it to the first one, about. A count above the number of rows would leave
// entries with a null name.
constexpr std::array<standard_action, 11> standard_actions{{
    {standard_item::about, "about", "关于"},
    {standard_item::quit, "quit", "退出"},
    {standard_item::undo, "undo", "撤销"},
    {standard_item::redo, "redo", "重做"},
    {standard_item::cut, "cut", "剪切"},
    {standard_item::copy, "copy", "复制"},
    {standard_item::paste, "paste", "粘贴"},
    {standard_item::select_all, "select-all", "全选"},
    {standard_item::fullscreen, "fullscreen", "切换全屏"},
    {standard_item::minimise, "minimise", "最小化"},
    {standard_item::close_window, "close-window", "关闭窗口"},
}};

const standard_action &action_of(standard_item item) {
  for (const auto &a : standard_actions) {
    if (a.item == item) return a;
  }
  return standard_actions[0];
}

// Null tells run_standard that the item is not an editing command and has to be tried as a window
// action.
const char *editing_command(standard_item item) {
  switch (item) {
    case standard_item::undo: return WEBKIT_EDITING_COMMAND_UNDO;
    case standard_item::redo: return WEBKIT_EDITING_COMMAND_REDO;
    case standard_item::cut: return WEBKIT_EDITING_COMMAND_CUT;
    case standard_item::copy: return WEBKIT_EDITING_COMMAND_COPY;
    case standard_item::paste: return WEBKIT_EDITING_COMMAND_PASTE;
    case standard_item::select_all: return WEBKIT_EDITING_COMMAND_SELECT_ALL;
    default: return nullptr;
  }
}

void show_about(const app_impl &app) {
  window_impl *active = app.active_window();
  GtkWindow *parent = active ? active->toplevel() : nullptr;
  const auto &config = app.context().config;
  gtk_show_about_dialog(parent, "program-name", config.product_name.c_str(), "version", config.version.c_str(),
                        nullptr);
}

void toggle_fullscreen(GtkWindow *w) {
  // The GDK window is null until the widget is realised; that counts as not fullscreen. Asking GDK
  // for the state, rather than keeping a flag, also covers changes made by the window manager.
  GdkWindow *gdk = gtk_widget_get_window(GTK_WIDGET(w));
  if (gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN)) {
    gtk_window_unfullscreen(w);
  } else {
    gtk_window_fullscreen(w);
  }
}

// About and quit come first because they work with no window open; the rest act on the active
// window and do nothing without one.
void run_standard(const app_impl &app, standard_item item) {
  if (item == standard_item::about) return show_about(app);
  if (item == standard_item::quit) return app.quit();
  window_impl *w = app.active_window();
  if (!w) return;
  GtkWindow *active = w->toplevel();
  if (const char *command = editing_command(item)) return webkit_web_view_execute_editing_command(w->web_view(), command);
  if (item == standard_item::fullscreen) return toggle_fullscreen(active);
  if (item == standard_item::minimise) return gtk_window_iconify(active);
  if (item == standard_item::close_window) return gtk_window_close(active);
}

// Allocated once for each action and deleted by the signal closure's destroy notify. The app
// pointer is borrowed, so the application must outlive the connection.
struct standard_binding {
  app_impl *app;
  standard_item item;
};

void on_standard_action(GSimpleAction *, GVariant *, gpointer data) {
  auto *b = static_cast<standard_binding *>(data);
  run_standard(*b->app, b->item);
}

struct item_binding {
  app_impl *app;
  std::size_t index;  // of the item's action name
};

void on_item_action(GSimpleAction *, GVariant *, gpointer data) {
  const auto &b = *static_cast<item_binding *>(data);
  b.app->menu_item_chosen(b.index);
}

std::string item_action_name(std::size_t index) { return "item-" + std::to_string(index); }

}  // namespace

menu standard_menu(const std::string &product_name) {
  return menu{{
      submenu{product_name, true, {standard_item::about, separator{}, standard_item::quit}},
      submenu{"编辑",
              true,
              {standard_item::undo, standard_item::redo, separator{}, standard_item::cut, standard_item::copy,
               standard_item::paste, standard_item::select_all}},
      submenu{"视图", true, {standard_item::fullscreen}},
      submenu{"窗口", true, {standard_item::minimise, standard_item::close_window}},
  }};
}

// An index past the current ids, or a missing listener, makes the activation a no-op.
void app_impl::menu_item_chosen(std::size_t index) {
  if (index >= m_menu_item_ids.size() || !m_menu_listener) return;
  application handle{*this};
  m_menu_listener(handle, m_menu_item_ids[index]);
}

void app_impl::add_standard_actions() {
  for (const auto &a : standard_actions) {
    GSimpleAction *action = g_simple_action_new(a.name, nullptr);
    g_signal_connect_data(action, "activate", G_CALLBACK(on_standard_action), new standard_binding{this, a.item},
                          [](gpointer p, GClosure *) { delete static_cast<standard_binding *>(p); },
                          GConnectFlags{});
    g_action_map_add_action(G_ACTION_MAP(m_gtk.get()), G_ACTION(action));
    // The action map holds its own reference, so the one from g_simple_action_new is given up
    // here.
    g_object_unref(action);
  }
  const char *quit_keys[] = {"<Control>q", nullptr};
  gtk_application_set_accels_for_action(m_gtk.get(), "app.quit", quit_keys);
}

status app_impl::set_menubar(const menu &m) {
  // The number of ids is also the number of registered item actions, so the removal has to come
  // before the clear. With three ids it removes item-0, item-1 and item-2.
  for (std::size_t i = 0; i < m_menu_item_ids.size(); ++i) {
    g_action_map_remove_action(G_ACTION_MAP(m_gtk.get()), item_action_name(i).c_str());
  }
  m_menu_item_ids.clear();

  object_ptr<GMenu> bar{g_menu_new()};
  for (const auto &sub : m.submenus) {
    object_ptr<GMenu> items{g_menu_new()};
    // GMenu has no separator entry; GTK draws a line between sections instead. Entries collect in
    // the current section, and a separator closes it and starts another. About, separator, quit
    // thus becomes two sections of one entry each.
    object_ptr<GMenu> section{g_menu_new()};
    for (const auto &entry : sub.items) {
      if (std::holds_alternative<separator>(entry)) {
        g_menu_append_section(items.get(), nullptr, G_MENU_MODEL(section.get()));
        section = object_ptr<GMenu>{g_menu_new()};
      } else if (const auto *standard = std::get_if<standard_item>(&entry)) {
        const auto &a = action_of(*standard);
        // These two read as text plus product name, with a space between; the other standard items
        // use the table text unchanged.
        const std::string text = *standard == standard_item::about || *standard == standard_item::quit
                                     ? std::string{a.text} + " " + m_ctx.config.product_name
                                     : std::string{a.text};
        g_menu_append(section.get(), text.c_str(), (std::string{"app."} + a.name).c_str());
      } else {
        const auto &item = std::get<menu_item>(entry);
        std::optional<std::string> accel;
        if (!item.accelerator.empty()) {
          accel = gtk_accelerator(item.accelerator);
          if (!accel) return error{"invalid accelerator " + item.accelerator + " of the menu item " + item.id};
        }
        // Taken before the push, so it equals the position of the id. Numbering runs on across
        // submenus: after two items in the first, the next submenu's first item is item-2.
        const std::size_t index = m_menu_item_ids.size();
        const std::string name = item_action_name(index);
        m_menu_item_ids.push_back(item.id);
        GSimpleAction *action = g_simple_action_new(name.c_str(), nullptr);
        // The submenu's own flag takes effect here, through each menu_item inside it.
        g_simple_action_set_enabled(action, item.enabled && sub.enabled);
        g_signal_connect_data(action, "activate", G_CALLBACK(on_item_action), new item_binding{this, index},
                              [](gpointer p, GClosure *) { delete static_cast<item_binding *>(p); }, GConnectFlags{});
        g_action_map_add_action(G_ACTION_MAP(m_gtk.get()), G_ACTION(action));
        g_object_unref(action);
        const std::string detailed = "app." + name;
        g_menu_append(section.get(), item.text.c_str(), detailed.c_str());
        // Without an accelerator the list is just the terminator, which clears any shortcut an
        // earlier menu gave to the same action name.
        const char *keys[] = {accel ? accel->c_str() : nullptr, nullptr};
        gtk_application_set_accels_for_action(m_gtk.get(), detailed.c_str(), keys);
      }
    }
    // The last section has no separator after it to close it, so it is added once the entries run
    // out.
    g_menu_append_section(items.get(), nullptr, G_MENU_MODEL(section.get()));
    g_menu_append_submenu(bar.get(), sub.text.c_str(), G_MENU_MODEL(items.get()));
  }
  gtk_application_set_menubar(m_gtk.get(), G_MENU_MODEL(bar.get()));
  return {};
}

}  // namespace velquora::platform
