#pragma once
// Checking the JSON arguments of the shell's own commands, as outside input, before a command runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace velquora::policy {

struct save_file_args {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

struct open_document_args {
  std::string html;
  bool auto_print{};
};

// Either the typed arguments or the rejection text, e.g.
// "invalid args `autoPrint` for command `open_document_window`: missing". Arguments are checked in order
// (`path` before `bytes`, `html` before `autoPrint`) and the first bad one is named.
template <typename Args> using parsed_args = std::variant<Args, std::string>;

inline constexpr std::size_t max_save_bytes = 256u << 20;

// A JSON array of integers from 0 to 255 as bytes; nothing for anything else.
std::optional<std::vector<std::uint8_t>> byte_array(const nlohmann::json &value);

// `bytes` is padded base64 text or an array of integers from 0 to 255, at most max_save_bytes either way.
parsed_args<save_file_args> parse_save_file_args(const nlohmann::json &args);
parsed_args<open_document_args> parse_open_document_args(const nlohmann::json &args);

}  // namespace velquora::policy
