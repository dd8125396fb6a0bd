/*
 * Opens, prints and closes windows that each show one document. Opening takes the next number for
 * the label, packs the HTML and the print flag into a script carried by the window options, and
 * returns the label or the platform's error. Printing and closing act on the calling window
 * itself, so the page passes no label.
 */
#include "document_window.hpp"

#include "policy/document_window.hpp"
#include "policy/isolated_preview.hpp"

namespace velquora::shell {

platform::window_options document_window_options(const std::string &label, bool isolated, std::string payload_script) {
  platform::window_options o;
  o.label = label;
  o.path = "/desktop-print.html";
  o.title = "溪笺 · 导出预览";
  o.inner_size = {960, 760};
  // The same flag turns off persistent data and selects the first script, so the two cannot
  // disagree.
  o.persistent_data = !isolated;
  o.initialization_scripts = {std::string{policy::first_init_script(isolated)}};
  o.app_initialization_scripts = {std::move(payload_script)};
  o.on_navigation = [](const std::string &url) { return policy::document_navigation_allowed(url); };
  return o;
}

platform::result<std::string> open_document_window(const platform::application &app, const std::string &html,
                                                   bool auto_print) {
  // The number is spent even when the window then fails to build.
  const std::string label = policy::document_label(policy::next_document_number());
  auto created = app.create_window(document_window_options(label, policy::isolated_preview_enabled(),
                                                           policy::document_payload_script(html, auto_print)));
  if (auto *failed = std::get_if<platform::error>(&created)) return *failed;
  return label;
}

platform::status print_document(const platform::window &caller) {
  // Checked before anything is printed, so a call from the main window or the widget ends here
  // with an error.
  if (!policy::is_document_label(caller.label())) return platform::error{"Invalid print window"};
  return caller.print();
}

platform::status close_document(const platform::window &caller) {
  if (!policy::is_document_label(caller.label())) return platform::error{"Invalid document window"};
  return caller.close();
}

}  // namespace velquora::shell
