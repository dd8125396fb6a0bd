/*
 * Moves the task to the heap for a GLib idle source, whose callback runs it and whose destroy
 * notify frees it, run or not.
 */
#include "main_loop.hpp"

#include <memory>

#include <glib.h>

namespace velquora::platform {

void post_to_main_loop(std::function<void()> task) {
  auto owned = std::make_unique<std::function<void()>>(std::move(task));
  g_idle_add_full(
      G_PRIORITY_DEFAULT_IDLE,
      [](gpointer data) {
        (*static_cast<std::function<void()> *>(data))();
        // Removing the source here keeps the task from running again on the next idle pass.
        return G_SOURCE_REMOVE;
      },
      owned.release(), [](gpointer data) { std::unique_ptr<std::function<void()>>{static_cast<std::function<void()> *>(data)}; });
}

}  // namespace velquora::platform
