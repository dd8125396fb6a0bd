/*
 * Checks encoding, decoding and the predicted size against one table of pairs, then checks that
 * malformed text decodes to nothing.
 */
#include "base64.hpp"

#include <gtest/gtest.h>

namespace velquora::policy {
namespace {

std::vector<std::uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, RoundTripsTheStandardVectors) {
  // The last pair gives its length explicitly because its third byte is zero, where a plain C
  // string would end.
  const std::pair<std::string_view, std::string_view> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}, {std::string_view{"\xff\xfe\x00", 3}, "//4A"}};
  for (auto [plain, encoded] : vectors) {
    EXPECT_EQ(base64_encode(plain), encoded);
    EXPECT_EQ(base64_decode(encoded), bytes_of(plain)) << encoded;
    EXPECT_EQ(base64_decoded_size(encoded), plain.size()) << encoded;
  }
}

TEST(Base64, RefusesAnythingButPaddedStandardText) {
  // Covers wrong lengths, padding too early or before the last group, white space, the URL-safe
  // characters and a byte above 0x7f.
  for (std::string_view text : {"Zg", "Zg=", "Zg===", "Z===", "=Zg=", "Zg==Zm8=", "Zm 9v", "Zm9v\n", "Zm-_", "Zm9\x80"}) {
    EXPECT_FALSE(base64_decode(text)) << text;
  }
}

}  // namespace
}  // namespace velquora::policy
