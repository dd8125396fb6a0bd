/*
 * Runs percent_decode_lossy, and through it both the escape decoding and the UTF-8 repair, over a
 * table of named cases.
 */
#include "percent_decode.hpp"

#include <gtest/gtest.h>

namespace velquora::context {
namespace {

struct decode_case {
  std::string_view name;
  std::string_view encoded;
  // A view with its own length, which the NulByte row needs: it passes 3 explicitly, as a plain
  // literal would end at the zero byte.
  std::string_view decoded;
  friend void PrintTo(const decode_case &c, std::ostream *os) { *os << c.name; }
};

class PercentDecode : public testing::TestWithParam<decode_case> {};

// The number of replacements is the point of the broken rows. In "%C0%AF" neither byte can start a
// sequence, so there are two; in "%F0%9F%98" the bytes fit together until the text ends, so there
// is one.
TEST_P(PercentDecode, DecodesToValidUtf8) {
  const auto &c = GetParam();
  EXPECT_EQ(percent_decode_lossy(c.encoded), c.decoded) << c.encoded;
}

// Invalid sequences: one U+FFFD per maximal subpart, as browsers decode.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentDecode,
    testing::Values(decode_case{"Plain", "/assets/app.js", "/assets/app.js"},
                    decode_case{"Space", "a%20b", "a b"},
                    decode_case{"MixedCaseHex", "%e8%AF%b4", "说"},
                    decode_case{"FourByte", "%F0%9F%98%80", "😀"},
                    decode_case{"LoneContinuation", "%80x", "\uFFFDx"},
                    decode_case{"Overlong", "%C0%AF", "\uFFFD\uFFFD"},
                    decode_case{"Surrogate", "%ED%A0%80", "\uFFFD\uFFFD\uFFFD"},
                    decode_case{"AboveMaximum", "%F4%90%80%80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                    decode_case{"TruncatedAtEnd", "%F0%9F%98", "\uFFFD"},
                    decode_case{"TruncatedBeforeAscii", "%E8%AFz", "\uFFFDz"},
                    decode_case{"RawInvalidByte", "a\xFF", "a\uFFFD"},
                    decode_case{"NulByte", "a%00b", std::string_view{"a\0b", 3}},
                    decode_case{"MalformedEscapes", "%%41%4", "%A%4"}),
    [](const auto &info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace velquora::context
