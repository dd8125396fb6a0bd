#pragma once
// The app origin (velquora://localhost), answered from the embedded file table.

#include "context/application_context.hpp"

typedef struct _WebKitWebContext WebKitWebContext;

namespace velquora::platform {

// Registers the scheme on `web_context` as secure and CORS-enabled; every context needs its own.
void serve_app_origin(WebKitWebContext *web_context, const context::application_context &ctx);

}  // namespace velquora::platform
