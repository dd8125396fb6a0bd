// The HTTP plug-in's request builder: what it accepts is a request the client may send as it stands.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "fuzz_check.hpp"
#include "plugins/fetch_request.hpp"

using namespace velquora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto text = fuzz::text_of(data, size);
  // The same bytes are used twice: cut at the first line break as a header name and value, then
  // whole as JSON.
  const auto [name, value] = fuzz::split_line(text);
  (void)shell::is_forbidden_request_header(name, value);

  const auto args = nlohmann::json::parse(text, nullptr, false);
  if (args.is_discarded()) return 0;
  const auto parsed = shell::parse_fetch_request(args);
  if (const auto *rejected = std::get_if<std::string>(&parsed)) {
    FUZZ_CHECK(rejected->starts_with("invalid args `"));
    return 0;
  }
  const auto &request = std::get<platform::http_request>(parsed);
  FUZZ_CHECK(!request.method.empty());
  // A space or line break inside the method would change how the request line is read.
  FUZZ_CHECK(request.method.find_first_of(" \r\n") == std::string::npos);
  FUZZ_CHECK(request.timeout_ms >= 1 && request.timeout_ms <= shell::max_timeout_ms);
  for (const auto &[header, content] : request.headers) {
    FUZZ_CHECK(!header.empty() && header.find_first_of(" :\r\n") == std::string::npos);
    // The length 3 is needed: built from the bare literal, the view would end before the NUL and
    // leave that byte unchecked.
    FUZZ_CHECK(content.find_first_of(std::string_view{"\r\n\0", 3}) == std::string::npos);
    // Accepted headers go back through the forbidden-header test, so the parser cannot let one
    // pass that the test names.
    FUZZ_CHECK(!shell::is_forbidden_request_header(header, content));
  }
  return 0;
}
