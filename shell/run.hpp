#pragma once
// Assembles the application in a fixed order and runs its event loop until it quits.

namespace velquora::shell {

void run();

}  // namespace velquora::shell
