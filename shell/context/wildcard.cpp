#include "wildcard.hpp"

#include <vector>

namespace velquora::context {

bool wildcard_match(std::string_view pattern, std::string_view text, bool star_stops_at_slash) {
  // matches[i][j]: pattern from i matches text from j. Filled from the ends, so each pair is decided once and
  // a pattern of many stars cannot make the match backtrack without end.
  const std::size_t p = pattern.size(), t = text.size();
  std::vector<char> matches((p + 1) * (t + 1), 0);
  const auto at = [&](std::size_t i, std::size_t j) -> char & { return matches[i * (t + 1) + j]; };
  at(p, t) = 1;
  for (std::size_t i = p; i-- > 0;) {
    const bool star = pattern[i] == '*';
    const bool double_star = star && i + 1 < p && pattern[i + 1] == '*';
    const std::size_t rest = i + (double_star ? 2 : 1);
    const bool crosses_slash = double_star || !star_stops_at_slash;
    for (std::size_t j = t + 1; j-- > 0;) {
      if (!star) {
        at(i, j) = j < t && text[j] == pattern[i] && at(i + 1, j + 1);
      } else {
        at(i, j) = at(rest, j) || (j < t && (crosses_slash || text[j] != '/') && at(i, j + 1));
      }
    }
  }
  return at(0, 0);
}

}  // namespace velquora::context
