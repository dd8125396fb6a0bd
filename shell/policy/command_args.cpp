/*
 * Turns JSON arguments into typed structs or a rejection text. An arg_reader looks up the fields
 * and holds the error, and each parser returns that error before it builds a result. File bytes
 * are measured first and only then decoded, through base64 or byte_array depending on the JSON
 * type.
 */
#include "command_args.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "arg_reader.hpp"
#include "base64.hpp"

namespace velquora::policy {

std::optional<std::vector<std::uint8_t>> byte_array(const nlohmann::json &value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(value.size());
  for (const auto &element : value) {
    // Unsigned goes first because is_number_integer is also true for unsigned values;
    // 18446744073709551615 read as int64 would turn into -1.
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
  arg_reader reader{args, "save_file"};
  auto path = reader.required_string("path");
  const auto *bytes_value = reader.required("bytes");
  // bytes_value is dereferenced from here on, so a failed lookup has to leave first.
  if (reader.error()) return *reader.error();
  // Measured before decoding, so an oversized file costs nothing more.
  const std::size_t size = bytes_value->is_string() ? base64_decoded_size(bytes_value->get_ref<const std::string &>())
                           : bytes_value->is_array() ? bytes_value->size()
                                                     : 0;
  if (size > max_save_bytes) {
    reader.reject("bytes", "the file is larger than 256 MiB, the most save_file writes");
    return *reader.error();
  }
  auto bytes = bytes_value->is_string() ? base64_decode(bytes_value->get_ref<const std::string &>()) : byte_array(*bytes_value);
  if (!bytes) reader.reject("bytes", "expected base64 text or an array of integers from 0 to 255");
  if (reader.error()) return *reader.error();
  return save_file_args{std::move(path), std::move(*bytes)};
}

parsed_args<open_document_args> parse_open_document_args(const nlohmann::json &args) {
  arg_reader reader{args, "open_document_window"};
  auto html = reader.required_string("html");
  const bool auto_print = reader.required_bool("autoPrint");
  if (reader.error()) return *reader.error();
  return open_document_args{std::move(html), auto_print};
}

}  // namespace velquora::policy
