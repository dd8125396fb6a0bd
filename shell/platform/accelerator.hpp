#pragma once
// Menu accelerators as written in menus ("CmdOrCtrl+Shift+W") and as GTK reads them ("<Control><Shift>w").

#include <optional>
#include <string>
#include <string_view>

namespace velquora::platform {

// Nothing when a modifier is unknown or the text does not end in exactly one key.
std::optional<std::string> gtk_accelerator(std::string_view accelerator);

}  // namespace velquora::platform
