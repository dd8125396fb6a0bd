// Percent decoding: never longer than its input, and the lossy form is always valid UTF-8.
#include "context/percent_decode.hpp"
#include "fuzz_check.hpp"

using namespace velquora::context;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto text = velquora::fuzz::text_of(data, size);
  const std::string bytes = percent_decode(text);
  FUZZ_CHECK(bytes.size() <= text.size());
  if (text.find('%') == std::string_view::npos) FUZZ_CHECK(bytes == text);
  const std::string lossy = percent_decode_lossy(text);
  FUZZ_CHECK(utf8_lossy(lossy) == lossy);
  FUZZ_CHECK(lossy == utf8_lossy(bytes));
  return 0;
}
