/*
 * Matches a window label as a glob whose single star also crosses slashes.
 */
#include "window_pattern.hpp"

#include "wildcard.hpp"

namespace velquora::context {

bool window_pattern_matches(std::string_view pattern, std::string_view label) {
  return wildcard_match(pattern, label, false);
}

}  // namespace velquora::context
