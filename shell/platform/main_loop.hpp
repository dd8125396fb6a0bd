#pragma once
// Running work on the main thread once the current callback has returned. Private to the platform sources.

#include <functional>

namespace velquora::platform {

// The task is owned by the idle source: it runs once, or is destroyed unrun when the loop goes away.
void post_to_main_loop(std::function<void()> task);

}  // namespace velquora::platform
