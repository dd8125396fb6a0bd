/*
 * Describes the main window, filters its navigation and brings it to the front. The options
 * install the filter, which lets ordinary addresses load but stops a login return and sends the
 * window to the matching app route.
 */
#include "main_window.hpp"

#include "policy/isolated_preview.hpp"
#include "policy/login_return.hpp"
#include "context/url.hpp"

namespace velquora::shell {

namespace {

// Where the app's own pages load from: the dev server in development builds.
std::string page_origin(const context::configuration &config) {
  if (!config.dev_source) return config.app_origin;
  std::string dev = *config.dev_source;
  if (dev.ends_with('/')) dev.pop_back();
  return dev;
}

}  // namespace

platform::window_options main_window_options(const platform::application &app, bool isolated) {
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
  // Captures app by value because the callback outlives this call.
  o.on_navigation = [app](const std::string &url) { return on_main_navigation(app, url); };
  o.closing_quits_application = true;
  return o;
}

bool on_main_navigation(const platform::application &app, const std::string &url) {
  const auto &config = app.context().config;
  const auto product = context::parse_url(config.product_origin);
  if (!product || !product->host || !policy::oauth_return(url, *product->host)) return true;
  // The query carries the login's outcome: it is passed on, never logged.
  if (auto route = policy::app_route_for_return(url, page_origin(config))) {
    // The window is looked up when the posted task runs, since it may be gone by then.
    app.post([app, route = std::move(*route)] {
      if (auto main = app.find_window(main_label)) (void)main->navigate(route);
    });
  }
  // A recognised return is stopped even when no route could be made from it.
  return false;
}

platform::status show_main_window(const platform::application &app) {
  auto main = app.find_window(main_label);
  if (!main) return {};
  if (auto failed = main->show()) return failed;
  return main->focus();
}

}  // namespace velquora::shell
