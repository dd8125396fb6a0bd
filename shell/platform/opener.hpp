#pragma once
// Opening an address with the system's default program (browser, mail, telephone).

#include <string>

#include "error.hpp"
#include "window.hpp"

namespace velquora::platform {

// Fails with the system's error text, e.g. when no program handles the scheme.
status open_uri(const window &parent, const std::string &uri);

}  // namespace velquora::platform
