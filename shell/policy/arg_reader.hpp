#pragma once
// Reading the JSON arguments of a page command (the shell's own and the plug-ins') as outside input. The first
// bad argument is remembered and named: "invalid args `url` for command `plugin:http|fetch`: missing". An absent
// key is missing; a null counts as absent for optional keys and as ill-typed for required ones.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velquora::policy {

class arg_reader {
public:
  arg_reader(const nlohmann::json &args, std::string_view command);

  // The value, null included; nullptr (and "missing") when absent or the arguments are no object.
  const nlohmann::json *required(const char *key);
  std::string required_string(const char *key);
  bool required_bool(const char *key);
  // The value, or nullptr when absent or null.
  const nlohmann::json *optional(const char *key) const;
  std::optional<std::string> optional_string(const char *key);
  bool optional_bool(const char *key, bool fallback);
  // Keeps only the first rejection.
  void reject(const char *key, std::string_view reason);

  const std::optional<std::string> &error() const { return m_error; }

private:
  const nlohmann::json &m_args;
  std::string m_command;
  std::optional<std::string> m_error;
};

}  // namespace velquora::policy
