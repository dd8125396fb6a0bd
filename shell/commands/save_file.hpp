#pragma once
// save_file: writes the page's bytes to the path the user picked in the native save dialog.

#include <cstdint>
#include <span>
#include <string>

#include "commands/chosen_save_paths.hpp"
#include "platform/error.hpp"

namespace velquora::shell {

// Writes only to a path of `chosen` (using it up), else fails with path_not_chosen_text. Creates or replaces the
// file as a whole; creates no folders. Fails with the operating system's error text.
platform::status save_file(chosen_paths &chosen, const std::string &path, std::span<const std::uint8_t> bytes);

}  // namespace velquora::shell
