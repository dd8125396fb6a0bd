#pragma once
// Whether the machine has a GPU to draw with: Mesa renders through a DRM render node
// (/dev/dri/renderD128, ...); without one it falls back to software GL.

#include <filesystem>

namespace velquora::platform {

bool has_render_node(const std::filesystem::path &dri = "/dev/dri");

}  // namespace velquora::platform
