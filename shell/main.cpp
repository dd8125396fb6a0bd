/*
 * Runs the shell to its end and then reports success.
 */
#include "run.hpp"

int main() {
  velquora::shell::run();
  return 0;
}
