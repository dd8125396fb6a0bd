#pragma once
// The content type of a file served on the app origin.

#include <string_view>

namespace velquora::context {

// `requested_path` is the key the request named (not the fallback that was found): ".svg" first, then the
// content's signature, then the extension table, else "text/html".
std::string_view content_type_for(std::string_view requested_path, std::string_view bytes);

std::string_view content_type_from_extension(std::string_view path);

}  // namespace velquora::context
