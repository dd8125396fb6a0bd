#pragma once
// Website data: one persistent store shared by all persistent windows, or one in-memory store per window.

#include "app_impl.hpp"
#include "object_ptr.hpp"

namespace velquora::platform {

object_ptr<WebKitWebContext> web_context_for(app_impl &app, bool persistent);

}  // namespace velquora::platform
