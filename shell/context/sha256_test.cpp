/*
 * Checks the hash chain from the bottom up: raw SHA-256 digests against known vectors, the quoted
 * script source built on them, and the Base64 padding it relies on. Digests are compared as
 * lower-case hex.
 */
#include "sha256.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base64.hpp"
#include "script_hash.hpp"

namespace velquora::context {
namespace {

// Writes the high four bits first, so the byte 0xba becomes "ba".
std::string hex(const sha256_digest &d) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (const auto b : d) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// `input` owns its text because several rows build it from a temporary std::string, which a view
// would outlive.
struct digest_case {
  std::string input;
  std::string_view hex;
  // Prints the length only, since one row is a million characters long.
  friend void PrintTo(const digest_case &c, std::ostream *os) { *os << c.input.size() << " bytes"; }
};

class Sha256KnownVectors : public testing::TestWithParam<digest_case> {};

// The padding adds one marker byte and an eight-byte length: 55 + 1 + 8 = 64 fills one block
// exactly, while 56 bytes need a second.
TEST_P(Sha256KnownVectors, MatchesPublishedDigest) {
  const auto &[input, expected] = GetParam();
  EXPECT_EQ(hex(sha256(input)), expected) << "length " << input.size();
}

// FIPS 180-2 vectors, plus lengths around the padding boundaries (55/56/64 bytes).
INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha256KnownVectors,
    testing::Values(
        digest_case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        digest_case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        digest_case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                    "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        digest_case{std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        digest_case{std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        digest_case{std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        digest_case{std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}));

TEST(ScriptHash, IsQuotedSha256SourceWithPaddedBase64) {
  const auto hash = script_hash("abc");
  EXPECT_EQ(hash, "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  // 8 characters for "'sha256-", 44 for the Base64 of 32 bytes and 1 for the closing quote make
  // 53.
  EXPECT_EQ(hash.size(), 53u);
}

TEST(Base64, PadsEachRemainder) {
  EXPECT_EQ(base64_encode(""), "");
  EXPECT_EQ(base64_encode("f"), "Zg==");
  EXPECT_EQ(base64_encode("fo"), "Zm8=");
  EXPECT_EQ(base64_encode("foo"), "Zm9v");
  // Bytes above 0x7f would give wrong table positions if the encoder read them as negative chars.
  // The result also shows the standard alphabet, with "/" for 63.
  EXPECT_EQ(base64_encode("\xff\xfe"), "//4=");
}

}  // namespace
}  // namespace velquora::context
