// The path rules of the app origin: any request address maps to a table key, never anything else.
#include "context/asset_resolver.hpp"
#include "context/file_table.hpp"
#include "context/percent_decode.hpp"
#include "fuzz_check.hpp"

using namespace velquora::context;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto uri = velquora::fuzz::text_of(data, size);
  constexpr std::string_view origin = "velquora://localhost";
  const std::string key = requested_key(origin, uri);
  FUZZ_CHECK(key.starts_with('/'));
  FUZZ_CHECK(utf8_lossy(key) == key);
  FUZZ_CHECK(key.find_first_of("?#") == std::string::npos || uri.find('%') != std::string_view::npos);
  for (const auto &candidate : candidate_keys(key)) FUZZ_CHECK(candidate.starts_with('/'));
  const auto served = serve_app_request(embedded_files(), origin, uri);
  FUZZ_CHECK(!served.content_type.empty());
  FUZZ_CHECK(!served.bytes.empty());  // the fixture table holds "/index.html"
  return 0;
}
