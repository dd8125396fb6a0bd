/*
 * Describes the widget window and switches it on and off. The label is the only link to an
 * existing widget, so no state is kept here, and the window is built on the first toggle that
 * finds none.
 */
#include "widget.hpp"

#include "policy/isolated_preview.hpp"

namespace velquora::shell {

platform::window_options widget_window_options(bool isolated) {
  platform::window_options o;
  o.label = std::string{widget_label};
  o.path = "/desktop-widget.html";
  o.title = "溪笺 · 桌面小组件";
  o.inner_size = {320, 520};
  o.resizable = false;
  o.decorations = false;
  o.always_on_top = true;
  o.show_menubar = false;
  o.persistent_data = !isolated;
  o.initialization_scripts = {std::string{policy::first_init_script(isolated)}};
  return o;
}

platform::status toggle_widget(const platform::application &app) {
  if (auto widget = app.find_window(widget_label)) {
    const auto visible = widget->is_visible();
    // A failed visibility query holds an error instead of a bool and is treated as hidden, so the
    // widget is shown.
    if (std::holds_alternative<bool>(visible) && std::get<bool>(visible)) return widget->hide();
    if (auto failed = widget->show()) return failed;
    (void)widget->focus();
    return {};
  }
  auto created = app.create_window(widget_window_options(policy::isolated_preview_enabled()));
  if (auto *failed = std::get_if<platform::error>(&created)) return *failed;
  return {};
}

}  // namespace velquora::shell
