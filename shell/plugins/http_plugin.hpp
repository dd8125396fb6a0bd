#pragma once
// The HTTP plug-in: requests from page script, only to addresses within the fetch scope (the product
// service origin), every redirect hop checked again. Commands and their arguments: plugins/fetch_request.hpp.

#include <memory>

#include "platform/plugin.hpp"

namespace velquora::shell {

std::unique_ptr<platform::plugin> make_http_plugin();

}  // namespace velquora::shell
