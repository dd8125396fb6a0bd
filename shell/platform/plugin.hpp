#pragma once
// A plug-in of the shell: initialised in registration order before the event loop starts.

#include <string_view>

#include "error.hpp"

namespace velquora::platform {

class application;

class plugin {
public:
  virtual ~plugin() = default;
  virtual std::string_view name() const = 0;
  virtual status init(application &) { return {}; }
};

}  // namespace velquora::platform
