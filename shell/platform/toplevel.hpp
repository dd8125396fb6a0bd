#pragma once
// The toolkit window behind a handle, for dialogs and the system opener to be transient for. Private to the
// platform sources.

#include <gtk/gtk.h>

#include "window.hpp"

namespace velquora::platform {

// Null once the window is gone; the window keeps its own reference.
GtkWindow *toplevel_of(const window &w);

}  // namespace velquora::platform
