/*
 * Assembles the shell's constant data from build settings, generated tables and a few literals.
 * The version text is parsed on the way, so a malformed one stops the build of the context with an
 * exception instead of reaching the package information.
 */
#include "application_context.hpp"

#include <stdexcept>

#include "build_settings.hpp"
#include "file_table.hpp"
#include "permission_data.hpp"
#include "semantic_version.hpp"
#include "window_icon.hpp"

namespace velquora::context {
namespace {

configuration built_in_configuration() {
  return {
      .product_name = "Velquora",
      .version = build::version,
      .identifier = "com.brevana.desktop",
      .dev_source = build::dev_source ? std::optional<std::string>{"http://localhost:1420/"} : std::nullopt,
      .app_origin = build::app_origin,
      .product_origin = build::product_origin,
  };
}

}  // namespace

// Runs on the context thread; a throw here is that thread's failure (exit status 101).
application_context build_application_context() {
  configuration config = built_in_configuration();
  const auto version = parse_semantic_version(config.version);
  if (!version) throw std::runtime_error("built-in version is not a semantic version: " + config.version);
  // Copies product_name while config is still whole; it is moved from in the return below, so this
  // must stay ahead of it.
  package_info package{
      .name = config.product_name,
      .version = *version,
      .authors = build::authors,
      .description = "Brevana - 智能时间记录与管理工具",
      .package_name = "brevana-desktop",
  };
  return {
      .config = std::move(config),
      .package = std::move(package),
      .files = &embedded_files(),
      .icon = default_window_icon(),
      .permissions = &resolved_permissions(),
  };
}

}  // namespace velquora::context
