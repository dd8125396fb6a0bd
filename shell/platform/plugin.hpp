#pragma once
// A plug-in of the shell: one group of page commands, "plugin:<name>|<command>", with the page scripts that
// go with it. Plug-ins are initialised in registration order before the event loop starts. The bridge checks
// the capability before a plug-in sees a call.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "application.hpp"
#include "context/permission_check.hpp"
#include "error.hpp"
#include "responder.hpp"

namespace velquora::platform {

// One permitted call of a plug-in command. Only valid while `handle` runs; copy what is needed later.
struct plugin_call {
  std::string_view command;                  // within the group: "open_url"
  const invocation &call;                    // arguments, application, calling window
  const context::permission_granted &grant;  // the scopes of the kept grants
};

class plugin {
public:
  virtual ~plugin() = default;
  virtual std::string_view name() const = 0;
  virtual status init(application &) { return {}; }
  // Run at document start in every page, after the shell's page API, in registration order.
  virtual std::vector<std::string> page_scripts() const { return {}; }
  // False when `call.command` is not one of its own (the bridge then answers that it is not supported);
  // otherwise the answer goes through `reply`, at once or later.
  virtual bool handle(const plugin_call &call, responder reply) = 0;
  // The page of the window `window_instance` (window::instance) is gone: a new load committed or the window
  // closed. What the plug-in holds for that page is stale.
  virtual void page_gone(std::uint64_t window_instance) { (void)window_instance; }
};

}  // namespace velquora::platform
