/*
 * Tests only whether the variable exists, and picks the first script from a flag the caller
 * passes.
 */
#include "isolated_preview.hpp"

#include <cstdlib>

namespace velquora::policy {

bool isolated_preview_enabled() { return std::getenv("VELQUORA_ISOLATED_PREVIEW") != nullptr; }

std::string_view first_init_script(bool isolated) { return isolated ? isolated_preview_script() : std::string_view{}; }

}  // namespace velquora::policy
