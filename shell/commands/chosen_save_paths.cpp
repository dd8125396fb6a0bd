/*
 * Each add appends one entry and each successful take erases the first equal one, so duplicates
 * count separately. The search is linear and compares plain text.
 */
#include "chosen_save_paths.hpp"

#include <algorithm>

namespace velquora::shell {

void chosen_paths::add(std::string path) { m_paths.push_back(std::move(path)); }

bool chosen_paths::holds(std::string_view path) const {
  return std::find(m_paths.begin(), m_paths.end(), path) != m_paths.end();
}

bool chosen_paths::take(std::string_view path) {
  const auto it = std::find(m_paths.begin(), m_paths.end(), path);
  if (it == m_paths.end()) return false;
  m_paths.erase(it);
  return true;
}

chosen_paths &chosen_save_paths() {
  static chosen_paths paths;
  return paths;
}

}  // namespace velquora::shell
