/*
 * Hands the address to GTK with the parent's toplevel, and falls back to a general message when a
 * failure sets no error.
 */
#include "opener.hpp"

#include "handle.hpp"
#include "toplevel.hpp"

namespace velquora::platform {

status open_uri(const window &parent, const std::string &uri) {
  error_handle e;
  if (!gtk_show_uri_on_window(toplevel_of(parent), uri.c_str(), GDK_CURRENT_TIME, e.out())) {
    return error{e ? e.get()->message : "unable to open " + uri};
  }
  return {};
}

}  // namespace velquora::platform
