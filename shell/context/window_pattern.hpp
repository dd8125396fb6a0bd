#pragma once
// Window label patterns of the capability: "*" stands for any run of characters.

#include <string_view>

namespace velquora::context {

bool window_pattern_matches(std::string_view pattern, std::string_view label);

}  // namespace velquora::context
