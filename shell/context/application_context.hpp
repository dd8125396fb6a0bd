#pragma once
// The one constant value the shell is built from. Generated data; no GTK here.
// (Contract between shell/context and the shell; implementation in shell/context.)

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquora::context {

struct semantic_version {
  unsigned major{}, minor{}, patch{};
};

struct configuration {
  std::string product_name;               // "Velquora"
  std::string version;                    // "3.0.3"
  std::string identifier;                 // "com.brevana.desktop"
  std::optional<std::string> dev_source;  // "http://localhost:1420/" in development builds only
  std::string app_origin;                 // "velquora://localhost"
  std::string product_origin;             // HTTPS origin of the product site and service
};

struct package_info {
  std::string name;
  semantic_version version;
  std::string authors;
  std::string description;
  std::string package_name;  // "brevana-desktop"
};

// A file of the embedded front end, decompressed on request.
struct served_file {
  std::string bytes;
  std::string content_type;
};

// 32x32 RGBA, rows from the top.
struct window_icon {
  static constexpr int size = 32;
  std::array<std::uint8_t, size * size * 4> rgba{};
};

class file_table;         // file_table.hpp
struct permission_data;   // permission_data.hpp

struct application_context {
  configuration config;
  package_info package;
  const file_table *files{};         // static storage; lives as long as the program
  window_icon icon;
  const permission_data *permissions{};     // the capability "default", resolved; static storage
};

application_context build_application_context();

}  // namespace velquora::context
