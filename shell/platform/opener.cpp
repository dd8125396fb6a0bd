#include "opener.hpp"

#include "window_impl.hpp"

namespace velquora::platform {

status open_uri(const window &parent, const std::string &uri) {
  auto w = impl_of(parent);
  GError *e = nullptr;
  if (!gtk_show_uri_on_window(w ? w->gtk_window.get() : nullptr, uri.c_str(), GDK_CURRENT_TIME, &e)) {
    error failed{e ? e->message : "unable to open " + uri};
    if (e) g_error_free(e);
    return failed;
  }
  return {};
}

}  // namespace velquora::platform
