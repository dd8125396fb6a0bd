#pragma once
// The paths the native save dialog returned to a page in this process. save_file writes only to one of them,
// once each, so page script cannot pick a file of its own to overwrite.

#include <string>
#include <string_view>
#include <vector>

namespace velquora::shell {

inline constexpr std::string_view path_not_chosen_text = "save_file: path was not chosen in a save dialog";

class chosen_paths {
public:
  void add(std::string path);
  // True when `path` was added (byte for byte) and not yet taken.
  bool holds(std::string_view path) const;
  // As holds, and takes it.
  bool take(std::string_view path);

private:
  std::vector<std::string> m_paths;  // a path chosen twice may be written twice
};

// The process-wide list, used on the main thread only.
chosen_paths &chosen_save_paths();

}  // namespace velquora::shell
