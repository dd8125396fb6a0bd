#pragma once
// Reading the arguments of a plug-in command as outside input. The first bad argument is remembered and named,
// in the words of the shell commands' rejections: "invalid args `url` for command `plugin:http|fetch`: missing".
// For optional keys, null counts as absent.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velquora::shell {

class arg_reader {
public:
  arg_reader(const nlohmann::json &args, std::string_view command);

  std::string required_string(const char *key);
  std::optional<std::string> optional_string(const char *key);
  bool optional_bool(const char *key, bool fallback);
  // The value, or nullptr when absent or null.
  const nlohmann::json *optional(const char *key) const;
  // Keeps only the first rejection.
  void reject(const char *key, std::string_view reason);

  const std::optional<std::string> &error() const { return m_error; }

private:
  const nlohmann::json &m_args;
  std::string m_command;
  std::optional<std::string> m_error;
};

}  // namespace velquora::shell
