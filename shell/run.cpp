/*
 * Builds the application context on a short-lived thread with its own stack size, then configures
 * the platform builder on the calling thread and hands it the context. The calling thread waits
 * for the build, so the two never work on the context at the same time. Failures at any of these
 * stages end the process.
 */
#include "run.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "commands/shell_commands.hpp"
#include "groups/core_groups.hpp"
#include "platform/application.hpp"
#include "plugins/dialog_plugin.hpp"
#include "plugins/http_plugin.hpp"
#include "plugins/opener_plugin.hpp"
#include "setup.hpp"

namespace velquora::shell {

namespace {

// 8,388,608 bytes; the error text for a failed pthread_create spells out 8MiB separately, so
// change both together.
constexpr std::size_t context_stack_size = 8 * 1024 * 1024;

// out must point to the caller's empty optional. Exceptions are caught here because one escaping a
// thread's start function would terminate the process before the caller could report it.
void *build_context(void *out) {
  pthread_setname_np(pthread_self(), "build-context");
  try {
    *static_cast<std::optional<context::application_context> *>(out) = context::build_application_context();
  } catch (...) {
    // Left empty: the main thread reports the failure.
  }
  return nullptr;
}

context::application_context build_context_on_thread() {
  std::optional<context::application_context> ctx;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, context_stack_size);
  pthread_t thread;
  const int rc = pthread_create(&thread, &attr, build_context, &ctx);
  pthread_attr_destroy(&attr);
  // pthread_create returns its error number instead of setting errno, hence strerror(rc).
  if (rc != 0) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", std::strerror(rc));
    std::abort();
  }
  // The thread writes into the local ctx, so it has to finish before ctx is read or this function
  // returns.
  pthread_join(thread, nullptr);
  if (!ctx) {
    std::fputs("the generated application context failed during its creation\n", stderr);
    std::exit(101);
  }
  return std::move(*ctx);
}

}  // namespace

void run() {
  auto ctx = build_context_on_thread();
  platform::builder builder;
  builder.invoke_handler(handle_shell_command);
  for (auto &group : core_groups()) builder.plugin(std::move(group));
  builder.plugin(make_opener_plugin());
  builder.plugin(make_dialog_plugin());
  builder.plugin(make_http_plugin());
  // Differs from the registration order above, where opener comes first.
  builder.page_script_order({"dialog", "http", "opener"});
  // Has to be read before ctx is moved into run below.
  builder.developer_tools(ctx.config.dev_source.has_value());
  builder.setup(setup_shell);
  if (auto failed = builder.run(std::move(ctx))) {
    std::fprintf(stderr, "error while running the GTK application: %s\n", failed->text.c_str());
    std::abort();
  }
}

}  // namespace velquora::shell
