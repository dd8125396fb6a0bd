#pragma once
// The embedded front end: files keyed by absolute path ("/index.html"), each stored as one brotli stream.
// (Contract between shell/context and the shell.)

#include <optional>
#include <string>
#include <string_view>

#include "application_context.hpp"

namespace velquora::context {

class file_table {
public:
  virtual ~file_table() = default;
  // Decompresses afresh on every call; nothing is cached.
  virtual std::optional<std::string> lookup(std::string_view key) const = 0;
};

// The table linked into this binary (each executable links exactly one generated table).
const file_table &embedded_files();

// Answers a request on the app origin: `uri` is the whole request address, e.g.
// "velquora://localhost/login?from=x". Never fails while the table holds "/index.html".
served_file serve_app_request(const file_table &files, std::string_view app_origin, std::string_view uri);

}  // namespace velquora::context
