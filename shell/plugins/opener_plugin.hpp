#pragma once
// The system-opener plug-in: plugin:opener|open_url {url} opens a web, mail or telephone address with the
// system's default program, within the opener scope. Its page script also opens such links when the user
// clicks them with target "_blank" or with Control or Shift held.

#include <memory>

#include "platform/plugin.hpp"

namespace velquora::shell {

std::unique_ptr<platform::plugin> make_opener_plugin();

}  // namespace velquora::shell
