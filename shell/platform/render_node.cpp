#include "render_node.hpp"

#include <string_view>
#include <system_error>

namespace velquora::platform {

bool has_render_node(const std::filesystem::path &dri) {
  std::error_code error;
  for (std::filesystem::directory_iterator it{dri, error}, end; !error && it != end; it.increment(error)) {
    // Card nodes (cardN) need a display master; only render nodes serve an unprivileged renderer.
    if (std::string_view{it->path().filename().native()}.starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace velquora::platform
