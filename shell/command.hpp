#pragma once
// What a page command returns. No GTK here; only the bridge turns a result into a reply.

#include <functional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace velquora {

// The page receives `message` as the plain rejection of its promise.
struct command_error {
  std::string message;
};

using command_result = std::variant<nlohmann::json, command_error>;
using command = std::function<command_result(const nlohmann::json &args)>;

}  // namespace velquora
