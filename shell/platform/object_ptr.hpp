#pragma once
// Owning pointers for GLib objects and allocations. Only platform sources include this.

#include <memory>

#include <glib-object.h>

#include "handle.hpp"

namespace velquora::platform {

// Owns one GObject reference.
template <typename T>
using object_ptr = handle<T, g_object_unref>;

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
