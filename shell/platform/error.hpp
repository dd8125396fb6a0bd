#pragma once
// Failures of platform operations, carried as values with their display text.

#include <optional>
#include <string>
#include <variant>

namespace velquora::platform {

struct error {
  std::string text;
};

// Empty on success.
using status = std::optional<error>;

template <typename T>
using result = std::variant<T, error>;

}  // namespace velquora::platform
