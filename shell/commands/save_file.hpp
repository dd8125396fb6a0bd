#pragma once
// save_file: writes the page's bytes to the path the user picked in the native save dialog.
//
//   save_file {path: string, bytes: string | [integers 0-255]} -> null
//
// `bytes` is best sent as padded base64 text (standard alphabet): a JSON array costs about fifteen times the
// file's size in memory before it can be refused. Either form holds at most max_save_bytes (256 MiB).

#include <cstdint>
#include <span>
#include <string>

#include "commands/chosen_save_paths.hpp"
#include "platform/error.hpp"

namespace velquora::shell {

// Writes only to a path of `chosen` (using it up once written), else fails with path_not_chosen_text. Creates or replaces the
// file as a whole; creates no folders. Fails with the operating system's error text.
platform::status save_file(chosen_paths &chosen, const std::string &path, std::span<const std::uint8_t> bytes);

}  // namespace velquora::shell
