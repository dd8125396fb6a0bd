#include "asset_resolver.hpp"

#include "percent_decode.hpp"

namespace velquora::context {
namespace {

std::string_view path_after_origin(std::string_view app_origin, std::string_view address) {
  if (address.starts_with(app_origin)) {
    const auto rest = address.substr(app_origin.size());
    if (rest.empty() || rest.front() == '/') return rest;
  }
  // Another spelling of the origin: drop "scheme://authority" whatever it is.
  if (const auto scheme_end = address.find("://"); scheme_end != std::string_view::npos) {
    const auto path_start = address.find('/', scheme_end + 3);
    return path_start == std::string_view::npos ? std::string_view{} : address.substr(path_start);
  }
  return address;
}

}  // namespace

std::string requested_key(std::string_view app_origin, std::string_view uri) {
  const auto address = uri.substr(0, uri.find_first_of("?#"));
  auto path = path_after_origin(app_origin, address);
  if (path.ends_with('/')) path.remove_suffix(1);
  const std::string decoded = percent_decode_lossy(path);
  if (decoded.empty()) return "/index.html";
  // A bare path may lack its "/"; cutting a byte instead could split a decoded character.
  return decoded.front() == '/' ? decoded : "/" + decoded;
}

std::array<std::string, 4> candidate_keys(std::string_view key) {
  const std::string k{key};
  return {k, k + ".html", k + "/index.html", "/index.html"};
}

}  // namespace velquora::context
