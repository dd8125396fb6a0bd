#pragma once
// save_file: writes the page's bytes to the path the user picked in the native save dialog.

#include <cstdint>
#include <span>
#include <string>

#include "platform/error.hpp"

namespace velquora::shell {

// Creates or replaces the file; creates no folders. Fails with the operating system's error text.
platform::status save_file(const std::string &path, std::span<const std::uint8_t> bytes);

}  // namespace velquora::shell
