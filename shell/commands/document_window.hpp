#pragma once
// Document windows: export previews and prints, each handed its document through an initialization script.

#include <string>

#include "platform/application.hpp"

namespace velquora::shell {

platform::window_options document_window_options(const std::string &label, bool isolated, std::string payload_script);

// The new window's label, "desktop-document-<n>".
platform::result<std::string> open_document_window(const platform::application &app, const std::string &html,
                                                   bool auto_print);

// Both refuse a caller that is not a document window.
platform::status print_document(const platform::window &caller);
platform::status close_document(const platform::window &caller);

}  // namespace velquora::shell
