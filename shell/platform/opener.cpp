#include "opener.hpp"

#include "handle.hpp"
#include "window_impl.hpp"

namespace velquora::platform {

status open_uri(const window &parent, const std::string &uri) {
  auto w = impl_of(parent);
  error_handle e;
  if (!gtk_show_uri_on_window(w ? w->gtk_window.get() : nullptr, uri.c_str(), GDK_CURRENT_TIME, e.out())) {
    return error{e ? e.get()->message : "unable to open " + uri};
  }
  return {};
}

}  // namespace velquora::platform
