/*
 * Answers a page request with the first candidate key present in the table.
 */
#include "asset_resolver.hpp"
#include "content_type.hpp"
#include "file_table.hpp"

namespace velquora::context {

served_file serve_app_request(const file_table &files, std::string_view app_origin, std::string_view uri) {
  const std::string key = requested_key(app_origin, uri);
  for (const auto &candidate : candidate_keys(key)) {
    if (auto bytes = files.lookup(candidate)) {
      // The type follows the requested key and the bytes found, not the candidate that matched,
      // and must be worked out before the bytes are moved away.
      const auto type = content_type_for(key, *bytes);
      return {std::move(*bytes), std::string{type}};
    }
  }
  return {{}, "text/html"};  // only a table without "/index.html" gets here
}

}  // namespace velquora::context
