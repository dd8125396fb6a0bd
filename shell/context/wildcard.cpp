#include "wildcard.hpp"

namespace velquora::context {

bool wildcard_match(std::string_view pattern, std::string_view text, bool star_stops_at_slash) {
  if (pattern.empty()) return text.empty();
  if (pattern.front() != '*') {
    return !text.empty() && text.front() == pattern.front() &&
           wildcard_match(pattern.substr(1), text.substr(1), star_stops_at_slash);
  }
  const bool double_star = pattern.starts_with("**");
  const auto rest = pattern.substr(double_star ? 2 : 1);
  const bool crosses_slash = double_star || !star_stops_at_slash;
  // Patterns are a few wildcards long, so plain backtracking is cheap.
  for (std::size_t taken = 0;; ++taken) {
    if (wildcard_match(rest, text.substr(taken), star_stops_at_slash)) return true;
    if (taken == text.size() || (!crosses_slash && text[taken] == '/')) return false;
  }
}

}  // namespace velquora::context
