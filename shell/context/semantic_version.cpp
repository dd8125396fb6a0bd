/*
 * Splits the text at its first two dots and accepts it only if all three parts are plain decimal
 * numbers.
 */
#include "semantic_version.hpp"

#include <charconv>
#include <limits>

namespace velquora::context {
namespace {

std::optional<unsigned> parse_part(std::string_view part) {
  // "0" passes, "01" does not.
  if (part.empty() || (part.size() > 1 && part.front() == '0')) return std::nullopt;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // from_chars stops at the first character that is not a digit, so "3-beta" ends early and is
  // refused; a number too large for unsigned sets the error.
  if (error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<semantic_version> parse_semantic_version(std::string_view text) {
  const auto first_dot = text.find('.');
  if (first_dot == std::string_view::npos) return std::nullopt;
  const auto second_dot = text.find('.', first_dot + 1);
  if (second_dot == std::string_view::npos) return std::nullopt;
  const auto major = parse_part(text.substr(0, first_dot));
  const auto minor = parse_part(text.substr(first_dot + 1, second_dot - first_dot - 1));
  const auto patch = parse_part(text.substr(second_dot + 1));
  if (!major || !minor || !patch) return std::nullopt;
  return semantic_version{*major, *minor, *patch};
}

}  // namespace velquora::context
