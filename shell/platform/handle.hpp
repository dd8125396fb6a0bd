#pragma once
// Owns one toolkit value that is let go of by a plain function (g_object_unref, g_error_free, ...). Only
// platform sources include this.

#include <utility>

#include <glib.h>

namespace velquora::platform {

template <typename T, auto Release>
class handle {
public:
  handle() = default;
  explicit handle(T *adopt) : m_p{adopt} {}
  handle(handle &&o) noexcept : m_p{std::exchange(o.m_p, nullptr)} {}
  handle &operator=(handle o) noexcept {
    std::swap(m_p, o.m_p);
    return *this;
  }
  handle(const handle &) = delete;
  ~handle() {
    if (m_p) Release(m_p);
  }
  T *get() const { return m_p; }
  // For the out-parameters of GLib calls (GError **).
  T **out() { return &m_p; }
  explicit operator bool() const { return m_p != nullptr; }

private:
  T *m_p{};
};

using uri_handle = handle<GUri, g_uri_unref>;
using error_handle = handle<GError, g_error_free>;
using bytes_handle = handle<GBytes, g_bytes_unref>;
using list_handle = handle<GList, g_list_free>;

}  // namespace velquora::platform
