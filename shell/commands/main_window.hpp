#pragma once
// The main window: created once by setup, never re-created; closing it quits the application.

#include "platform/application.hpp"

namespace velquora::shell {

inline constexpr std::string_view main_label = "main";

platform::window_options main_window_options(const platform::application &app, bool isolated);

// The main window's navigation filter, for every frame: a login return that carries the mobile sign-in hand-off
// is refused, so no page outside the app can sign it in with a token of its choosing.
bool main_navigation_allowed(const platform::application &app, const std::string &url);

// The main window's handler for each address its top frame starts to load; false stops the load. A web login or
// binding return (policy/login_return.hpp) is stopped and the main window is sent to the same route of the app
// instead, once this handler has returned.
bool on_main_navigation(const platform::application &app, const std::string &url);

// Shows and focuses the main window; succeeds at once when there is none.
platform::status show_main_window(const platform::application &app);

}  // namespace velquora::shell
