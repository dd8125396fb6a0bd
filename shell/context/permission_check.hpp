#pragma once
// The check the shell makes before it runs a "plugin:<group>|<command>" invoked by a page.
// The six shell commands skip it.

#include <string>
#include <string_view>
#include <variant>

#include "permission_data.hpp"

namespace velquora::context {

struct permission_granted {
  const url_scope *command_scope;  // nullptr when the grant has none
  const url_scope *global_scope;   // the command's group scope, or nullptr

  // Whether a URL-taking command may use `url`: every scope present permits it. With no scope at all,
  // no URL is permitted.
  bool permits_url(std::string_view url) const;
};

struct permission_refused {
  std::string message;  // "command plugin:fs|read_file not allowed on window main"
};

using permission_result = std::variant<permission_granted, permission_refused>;

permission_result check_permission(const permission_data &data, std::string_view command,
                                   std::string_view window_label, bool origin_is_app);

}  // namespace velquora::context
