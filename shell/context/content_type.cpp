/*
 * Picks a content type from the requested path and the file's bytes, going from the path's .svg
 * ending to the signature and then to the extension table. Returned views refer to literals, not
 * to the arguments.
 */
#include "content_type.hpp"

#include <array>
#include <utility>

#include "content_signature.hpp"

namespace velquora::context {

std::string_view content_type_from_extension(std::string_view path) {
  using namespace std::string_view_literals;
  static constexpr std::array table{
      std::pair{"js"sv, "text/javascript"sv},        std::pair{"mjs"sv, "text/javascript"sv},
      std::pair{"css"sv, "text/css"sv},              std::pair{"less"sv, "text/css"sv},
      std::pair{"sass"sv, "text/css"sv},             std::pair{"styl"sv, "text/css"sv},
      std::pair{"html"sv, "text/html"sv},            std::pair{"json"sv, "application/json"sv},
      std::pair{"jsonld"sv, "application/ld+json"sv}, std::pair{"csv"sv, "text/csv"sv},
      std::pair{"ico"sv, "image/vnd.microsoft.icon"sv}, std::pair{"mp4"sv, "video/mp4"sv},
      std::pair{"bin"sv, "application/octet-stream"sv}, std::pair{"rtf"sv, "application/rtf"sv},
      std::pair{"svg"sv, "image/svg+xml"sv},         std::pair{"txt"sv, "text/plain"sv},
  };
  // The last dot of the whole path counts: "/dir.d/file" gives "d/file", which is not in the table
  // and ends as text/html. The comparison is case-sensitive.
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  const auto extension = path.substr(dot + 1);
  for (const auto &[ext, type] : table) {
    if (ext == extension) return type;
  }
  return "text/html";
}

std::string_view content_type_for(std::string_view requested_path, std::string_view bytes) {
  // This must precede the signature, which would report an SVG opening with "<?xml" as text/xml.
  if (requested_path.ends_with(".svg")) return "image/svg+xml";
  if (const auto by_signature = content_type_from_signature(bytes)) return *by_signature;
  return content_type_from_extension(requested_path);
}

}  // namespace velquora::context
