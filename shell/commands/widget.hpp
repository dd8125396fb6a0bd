#pragma once
// The desktop widget: one small always-on-top window without a frame, found by its label.

#include "platform/application.hpp"

namespace velquora::shell {

inline constexpr std::string_view widget_label = "widget";

platform::window_options widget_window_options(bool isolated);

// Absent: create and show it. Visible: hide it (its page stays alive). Hidden: show and focus it.
platform::status toggle_widget(const platform::application &app);

}  // namespace velquora::shell
