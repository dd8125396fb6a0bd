// The URL parser and everything that decides by it: canonical form, origins, scope patterns, login returns and
// the document-window filter. A yes from any of them must mean the host it claims.
#include "build_settings.hpp"
#include "context/permission_data.hpp"
#include "context/url.hpp"
#include "context/url_pattern.hpp"
#include "context/window_pattern.hpp"
#include "fuzz_check.hpp"
#include "policy/document_window.hpp"
#include "policy/login_return.hpp"

using namespace velquora;
using context::origin_of;

namespace {

const context::origin &product() {
  static const auto o = *origin_of(build::product_origin);
  return o;
}

void check_address(std::string_view text) {
  const auto parsed = context::parse_url(text);
  const auto canonical = context::canonical_url(text);
  const auto origin = origin_of(text);
  if (!parsed) {
    FUZZ_CHECK(!canonical && !origin);
    return;
  }
  FUZZ_CHECK(!parsed->scheme.empty());
  if (canonical) {
    FUZZ_CHECK(context::parse_url(*canonical));
    FUZZ_CHECK(context::canonical_url(*canonical) == canonical);
    FUZZ_CHECK(origin_of(*canonical) == origin);
  }
  const auto &permissions = context::resolved_permissions();
  for (const auto &grant : permissions.allowed) {
    if (grant.scope && grant.scope->permits(text)) FUZZ_CHECK(origin == product());
  }
  for (const auto &group : permissions.global_scopes) {
    if (group.scope.permits(text)) {
      const auto &s = parsed->scheme;
      FUZZ_CHECK(s == "mailto" || s == "tel" || s == "http" || s == "https");
    }
  }
  if (policy::oauth_return(text, product().host)) FUZZ_CHECK(origin && origin->host == product().host);
  if (policy::document_navigation_allowed(text)) FUZZ_CHECK(origin && origin->host == "localhost");
  if (const auto route = policy::app_route_for_return(text, "velquora://localhost")) {
    const auto app = origin_of(*route);
    FUZZ_CHECK(app && app == origin_of("velquora://localhost"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto text = fuzz::text_of(data, size);
  check_address(text);
  // A pattern and an address; patterns come from the capability, so long ones are not worth the time.
  const auto [pattern, address] = fuzz::split_line(text);
  if (pattern.size() <= 64 && address.size() <= 2048) {
    (void)context::url_pattern_matches(pattern, address);
    (void)context::window_pattern_matches(pattern, address);
  }
  return 0;
}
