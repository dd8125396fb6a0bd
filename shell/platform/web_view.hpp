#pragma once
// The one web view of a window: its scripts, settings, bridge and navigation policy.

#include "window.hpp"

namespace velquora::platform {

class window_impl;

// Sets w.web_context, w.content and w.view.
void make_web_view(window_impl &w, const window_options &options);

// Registers the window's script message handler and answers its calls on the main thread (bridge.cpp).
void install_bridge(window_impl &w);

}  // namespace velquora::platform
