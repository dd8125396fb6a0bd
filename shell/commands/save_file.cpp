#include "save_file.hpp"

#include "policy/atomic_file_write.hpp"

namespace velquora::shell {

platform::status save_file(chosen_paths &chosen, const std::string &path, std::span<const std::uint8_t> bytes) {
  if (!chosen.holds(path)) return platform::error{std::string{path_not_chosen_text}};
  // Spent only once written, so a retry after a full disk or a refused folder reports the real cause again.
  if (auto failed = policy::write_file_atomically(path, bytes)) return platform::error{std::move(*failed)};
  chosen.take(path);
  return {};
}

}  // namespace velquora::shell
