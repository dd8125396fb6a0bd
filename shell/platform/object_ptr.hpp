#pragma once
// Owning pointers for GLib objects and allocations. Only platform sources include this.

#include <memory>
#include <utility>

#include <glib-object.h>

namespace velquora::platform {

// Owns one GObject reference.
template <typename T>
class object_ptr {
public:
  object_ptr() = default;
  explicit object_ptr(T *adopt) : m_p{adopt} {}
  object_ptr(object_ptr &&o) noexcept : m_p{std::exchange(o.m_p, nullptr)} {}
  object_ptr &operator=(object_ptr o) noexcept {
    std::swap(m_p, o.m_p);
    return *this;
  }
  object_ptr(const object_ptr &) = delete;
  ~object_ptr() {
    if (m_p) g_object_unref(m_p);
  }
  T *get() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }

private:
  T *m_p{};
};

// Takes ownership of a floating reference (a fresh widget) or adds a reference to a normal one.
template <typename T>
object_ptr<T> sink(T *p) {
  return object_ptr<T>{static_cast<T *>(g_object_ref_sink(p))};
}

template <typename T>
object_ptr<T> add_ref(T *p) {
  return object_ptr<T>{static_cast<T *>(g_object_ref(p))};
}

struct g_free_deleter {
  void operator()(void *p) const { g_free(p); }
};
using g_string_ptr = std::unique_ptr<char, g_free_deleter>;

}  // namespace velquora::platform
