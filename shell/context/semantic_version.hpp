#pragma once
// "MAJOR.MINOR.PATCH" as the package information holds it.

#include <optional>
#include <string_view>

#include "application_context.hpp"

namespace velquora::context {

// Only the three numeric parts (no pre-release or build suffix); no leading zeros, as semantic versioning says.
std::optional<semantic_version> parse_semantic_version(std::string_view text);

}  // namespace velquora::context
