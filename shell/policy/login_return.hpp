#pragma once
// Recognising the web login and binding returns that the main window brings back into the app.

#include <optional>
#include <string>
#include <string_view>

#include "context/url.hpp"

namespace velquora::policy {

// True for an https address on exactly `product_host` whose path and query keys make it a return:
// "/login" with `from` or `error`, "/settings" with `bind_success` or `bind_error`, "/wechat-bind" with
// `temp_token`. Port, userinfo and fragment are not looked at.
bool oauth_return(const context::url &address, std::string_view product_host);
bool oauth_return(std::string_view address, std::string_view product_host);

// The app route a return lands on: app origin + path + "?" + raw query (when the address has a query, an
// empty one included); the fragment is dropped. Nothing when the address or the result does not parse.
std::optional<std::string> app_route_for_return(std::string_view address, std::string_view app_origin);

}  // namespace velquora::policy
