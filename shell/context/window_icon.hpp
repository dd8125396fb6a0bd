#pragma once
// The default window icon, decoded at build time from icons/32x32.png.

#include "application_context.hpp"

namespace velquora::context {

window_icon default_window_icon();

}  // namespace velquora::context
