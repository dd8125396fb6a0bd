#pragma once
// Granted commands that mean nothing on Linux: the macOS application-menu hooks and the tray group.

#include <string_view>

namespace velquora::context {

inline constexpr std::string_view k_not_supported_on_platform = "not supported on this platform";

bool has_linux_meaning(std::string_view command);

}  // namespace velquora::context
