#pragma once
// Resolved permission data of the capability "default", generated at build time from capability.json.

#include <span>
#include <string_view>

namespace velquora::context {

struct url_scope {
  std::span<const std::string_view> allow;  // URL patterns (url_pattern.hpp)
  std::span<const std::string_view> deny;

  // Some allow pattern matches and no deny pattern does.
  bool permits(std::string_view url) const;
};

// Every grant holds only for pages on the app origin.
struct command_grant {
  std::string_view command;                   // "plugin:window|close"
  std::span<const std::string_view> windows;  // label patterns
  const url_scope *scope;                     // the command scope, or nullptr
};

struct group_scope {
  std::string_view group;  // "opener"
  url_scope scope;
};

struct permission_data {
  std::string_view identifier;
  std::span<const command_grant> allowed;  // sorted by command, one grant each
  std::span<const group_scope> global_scopes;
};

const permission_data &resolved_permissions();

}  // namespace velquora::context
