#include "command_args.hpp"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

namespace velquora::policy {
namespace {

std::string rejection(std::string_view key, std::string_view command, std::string_view reason) {
  std::string text = "invalid args `";
  text += key;
  text += "` for command `";
  text += command;
  text += "`: ";
  text += reason;
  return text;
}

// A key that is absent (or arguments that are no object at all) is missing; a JSON null is ill-typed.
const nlohmann::json *find_arg(const nlohmann::json &args, const char *key) {
  if (!args.is_object()) return nullptr;
  auto it = args.find(key);
  return it == args.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> byte_array(const nlohmann::json &value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(value.size());
  for (const auto &element : value) {
    if (element.is_number_unsigned()) {
      auto n = element.get<std::uint64_t>();
      if (n > 255) return std::nullopt;
      bytes.push_back(static_cast<std::uint8_t>(n));
    } else if (element.is_number_integer()) {
      auto n = element.get<std::int64_t>();
      if (n < 0 || n > 255) return std::nullopt;
      bytes.push_back(static_cast<std::uint8_t>(n));
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

parsed_args<save_file_args> parse_save_file_args(const nlohmann::json &args) {
  constexpr std::string_view command = "save_file";
  const auto *path = find_arg(args, "path");
  if (!path) return rejection("path", command, "missing");
  if (!path->is_string()) return rejection("path", command, "expected a string");
  const auto *bytes_value = find_arg(args, "bytes");
  if (!bytes_value) return rejection("bytes", command, "missing");
  auto bytes = byte_array(*bytes_value);
  if (!bytes) return rejection("bytes", command, "expected an array of integers from 0 to 255");
  return save_file_args{path->get<std::string>(), std::move(*bytes)};
}

parsed_args<open_document_args> parse_open_document_args(const nlohmann::json &args) {
  constexpr std::string_view command = "open_document_window";
  const auto *html = find_arg(args, "html");
  if (!html) return rejection("html", command, "missing");
  if (!html->is_string()) return rejection("html", command, "expected a string");
  const auto *auto_print = find_arg(args, "autoPrint");
  if (!auto_print) return rejection("autoPrint", command, "missing");
  if (!auto_print->is_boolean()) return rejection("autoPrint", command, "expected a boolean");
  return open_document_args{html->get<std::string>(), auto_print->get<bool>()};
}

}  // namespace velquora::policy
