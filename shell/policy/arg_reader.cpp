/*
 * Looks up typed values in a JSON object and records the first problem instead of throwing. The
 * typed readers find their value through required or optional, check its type, and on a mismatch
 * call reject and return a stand-by value. A caller can therefore read several keys in a row and
 * check error() once, before it trusts what it got.
 */
#include "arg_reader.hpp"

namespace velquora::policy {

// Only a reference to `args` is kept, so the JSON must outlive the reader; the command name is
// copied.
arg_reader::arg_reader(const nlohmann::json &args, std::string_view command) : m_args{args}, m_command{command} {}

void arg_reader::reject(const char *key, std::string_view reason) {
  if (m_error) return;
  m_error = "invalid args `" + std::string{key} + "` for command `" + m_command + "`: " + std::string{reason};
}

const nlohmann::json *arg_reader::required(const char *key) {
  const auto it = m_args.is_object() ? m_args.find(key) : m_args.end();
  // Arguments that are no object, such as an array, have no keys, so a required key is reported as
  // missing.
  if (!m_args.is_object() || it == m_args.end()) {
    reject(key, "missing");
    return nullptr;
  }
  return &*it;
}

std::string arg_reader::required_string(const char *key) {
  const auto *value = required(key);
  if (!value) return {};
  if (!value->is_string()) {
    reject(key, "expected a string");
    return {};
  }
  return value->get<std::string>();
}

bool arg_reader::required_bool(const char *key) {
  const auto *value = required(key);
  if (!value) return false;
  if (!value->is_boolean()) {
    reject(key, "expected a boolean");
    return false;
  }
  return value->get<bool>();
}

const nlohmann::json *arg_reader::optional(const char *key) const {
  if (!m_args.is_object()) return nullptr;
  const auto it = m_args.find(key);
  return it == m_args.end() || it->is_null() ? nullptr : &*it;
}

// Nothing is returned both for an absent key and for one of the wrong type; only error() tells
// them apart.
std::optional<std::string> arg_reader::optional_string(const char *key) {
  const auto *value = optional(key);
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    reject(key, "expected a string");
    return std::nullopt;
  }
  return value->get<std::string>();
}

bool arg_reader::optional_bool(const char *key, bool fallback) {
  const auto *value = optional(key);
  if (!value) return fallback;
  if (!value->is_boolean()) {
    reject(key, "expected a boolean");
    return fallback;
  }
  return value->get<bool>();
}

}  // namespace velquora::policy
