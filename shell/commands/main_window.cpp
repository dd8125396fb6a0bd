#include "main_window.hpp"

#include "policy/isolated_preview.hpp"

namespace velquora::shell {

platform::window_options main_window_options(bool isolated) {
  platform::window_options o;
  o.label = std::string{main_label};
  o.path = "/";
  o.title = "溪笺Velquora";
  o.inner_size = {1280, 800};
  o.min_inner_size = platform::size{960, 540};
  o.prevent_overflow = true;
  o.centred = true;
  o.persistent_data = !isolated;
  o.initialization_scripts = {std::string{policy::first_init_script(isolated)}};
  o.on_navigation = on_main_navigation;
  o.closing_quits_application = true;
  return o;
}

bool on_main_navigation(const std::string &) {
  // Login and binding returns are not intercepted yet: every navigation proceeds.
  return true;
}

platform::status show_main_window(const platform::application &app) {
  auto main = app.find_window(main_label);
  if (!main) return {};
  if (auto failed = main->show()) return failed;
  return main->focus();
}

}  // namespace velquora::shell
