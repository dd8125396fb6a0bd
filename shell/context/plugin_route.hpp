#pragma once
// Where a "plugin:<group>|<command>" call from a page goes: checked against the capability before any plug-in
// sees it. The six shell commands never come here.

#include <string>
#include <string_view>
#include <variant>

#include "permission_check.hpp"

namespace velquora::context {

inline constexpr std::string_view k_not_implemented = "not implemented";

// A permitted call, with the scopes it runs under.
struct plugin_target {
  std::string group;    // "http"
  std::string command;  // "fetch"
  permission_granted grant;
};

struct route_refused {
  std::string message;
};

// The capability's refusal, "not supported on this platform" for a granted command without a Linux meaning,
// else the target.
std::variant<plugin_target, route_refused> route_plugin_call(const permission_data &permissions,
                                                            std::string_view command, std::string_view label,
                                                            bool origin_is_app);

}  // namespace velquora::context
