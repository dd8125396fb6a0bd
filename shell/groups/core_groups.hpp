#pragma once
// The built-in command groups, "plugin:app|…", "plugin:window|…" and "plugin:webview|…", over the platform's
// window interface. Registered before the plug-ins.

#include <memory>
#include <vector>

#include "platform/plugin.hpp"

namespace velquora::shell {

std::unique_ptr<platform::plugin> app_group();
std::unique_ptr<platform::plugin> window_group();
std::unique_ptr<platform::plugin> webview_group();

std::vector<std::unique_ptr<platform::plugin>> core_groups();

}  // namespace velquora::shell
