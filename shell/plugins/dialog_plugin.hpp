#pragma once
// The native-dialog plug-in: save, open, message, ask and confirm, each answered when the user closes the
// dialog. Paths returned by save are remembered for save_file (commands/chosen_save_paths.hpp).

#include <memory>

#include "platform/plugin.hpp"

namespace velquora::shell {

std::unique_ptr<platform::plugin> make_dialog_plugin();

}  // namespace velquora::shell
