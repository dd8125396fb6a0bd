#pragma once
// Which pages are the app's own: the app origin, and the development server in development builds. The bridge
// answers only them, and only they may send the main window into an app route.

#include <span>
#include <string>
#include <string_view>

namespace velquora::policy {

// Whether `address` is on one of `app_origins` ("velquora://localhost", "http://localhost:1420/").
bool on_app_origin(std::string_view address, std::span<const std::string> app_origins);

// The page patterns of WebKit's user-script allow list for those origins. Its matcher reads no port, so the
// development server is allowed by host; the bridge still checks the port of every call.
std::string injection_pattern(std::string_view app_origin);

// Whether a navigation to `target` may start while `committed` is the address of the page shown (empty before
// the first page commits). A page outside the app may not send the window into an app route: the shell
// starts those itself (the login returns).
bool app_entry_allowed(std::string_view target, std::string_view committed, std::span<const std::string> app_origins);

}  // namespace velquora::policy
