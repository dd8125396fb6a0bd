#pragma once
// The plug-ins' page scripts, generated from the .js files beside them. Each adds its namespace to the page
// API object (window.__VELQUORA__) as a read-only property and does nothing when that object is absent.

#include <string_view>

namespace velquora::shell {

std::string_view dialog_api_script();
std::string_view http_api_script();
// Also the click listener that opens web, mail and telephone links with the system.
std::string_view opener_api_script();

}  // namespace velquora::shell
