#pragma once
// Content type from a file's first bytes, for the types a signature tells reliably.

#include <optional>
#include <string_view>

namespace velquora::context {

// Nothing for plain text or unknown content: the extension decides then.
std::optional<std::string_view> content_type_from_signature(std::string_view bytes);

}  // namespace velquora::context
