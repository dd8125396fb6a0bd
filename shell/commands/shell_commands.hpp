#pragma once
// The six commands the shell offers to page script, dispatched by exact name.

#include <optional>

#include "command.hpp"
#include "platform/application.hpp"

namespace velquora::shell {

// Nothing when the name is not one of the six; the bridge then rejects the call as unknown.
std::optional<command_result> handle_shell_command(const platform::invocation &call);

}  // namespace velquora::shell
