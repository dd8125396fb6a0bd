/*
 * Runs both argument parsers on JSON and looks at which alternative of the result they return.
 * Accepted input is compared field by field, rejected input by its complete message, so a change
 * of wording breaks these tests. The rejection tables also fix the order of checking, since some
 * cases have two bad arguments and expect the first to be named.
 */
#include "command_args.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velquora::policy {
namespace {

using nlohmann::json;

TEST(SaveFileArgs, AcceptsAPathAndBytes) {
  // The values sit at both ends of the byte range and on either side of 127, where a signed byte
  // would turn negative.
  auto parsed = parse_save_file_args(json::parse(R"({"path":"/tmp/a.csv","bytes":[0,1,127,128,255]})"));
  ASSERT_TRUE(std::holds_alternative<save_file_args>(parsed)) << std::get<std::string>(parsed);
  const auto &args = std::get<save_file_args>(parsed);
  EXPECT_EQ(args.path, "/tmp/a.csv");
  EXPECT_EQ(args.bytes, (std::vector<std::uint8_t>{0, 1, 127, 128, 255}));

  // An empty array is a valid empty file, and the unknown key "extra" is ignored.
  auto empty = parse_save_file_args(json::parse(R"({"path":"x","bytes":[],"extra":1})"));
  ASSERT_TRUE(std::holds_alternative<save_file_args>(empty));
  EXPECT_TRUE(std::get<save_file_args>(empty).bytes.empty());
}

TEST(SaveFileArgs, TakesBase64BytesAtTheirOwnSize) {
  // The same five bytes as in the array test: 8 characters make 8 / 4 * 3 = 6 bytes, less one for
  // the padding mark.
  auto parsed = parse_save_file_args(json{{"path", "/tmp/a"}, {"bytes", "AAF/gP8="}});
  ASSERT_TRUE(std::holds_alternative<save_file_args>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<save_file_args>(parsed).bytes, (std::vector<std::uint8_t>{0, 1, 127, 128, 255}));

  // 64 MiB of content: the arguments hold the text once, the result the bytes once.
  const std::string big(64u << 20, 'A');
  auto decoded = parse_save_file_args(json{{"path", "/tmp/a"}, {"bytes", big}});
  ASSERT_TRUE(std::holds_alternative<save_file_args>(decoded));
  // 67108864 characters without padding are 16777216 groups, so 50331648 bytes.
  EXPECT_EQ(std::get<save_file_args>(decoded).bytes.size(), big.size() / 4 * 3);
  // Capacity equal to size shows that the buffer was reserved once at its final size. This relies
  // on the standard library's reserve allocating exactly what is asked.
  EXPECT_EQ(std::get<save_file_args>(decoded).bytes.capacity(), big.size() / 4 * 3) << "no growth on the way";
}

TEST(SaveFileArgs, RefusesAFileOverTheCapBeforeDecodingIt) {
  constexpr std::string_view too_big =
      "invalid args `bytes` for command `save_file`: the file is larger than 256 MiB, the most save_file writes";
  // 268435456 / 3 is 89478485 in whole groups; one group more decodes to 89478486 * 3 = 268435458
  // bytes, two over the cap.
  const std::string at_cap((max_save_bytes / 3 + 1) * 4, 'A');  // a few bytes past the cap
  EXPECT_EQ(std::get<std::string>(parse_save_file_args(json{{"path", "x"}, {"bytes", at_cap}})), too_big);
  // The longest unpadded text that still fits: 89478485 groups decode to 268435455 bytes, one
  // below the cap.
  const std::string exactly(max_save_bytes / 3 * 4, 'A');
  EXPECT_LE(max_save_bytes / 3 * 3, max_save_bytes);
  EXPECT_TRUE(std::holds_alternative<save_file_args>(parse_save_file_args(json{{"path", "x"}, {"bytes", exactly}})));
}

// Raw JSON text and the full message expected for it, shared by both rejection suites. The views
// point at string literals, so they stay valid for as long as the registered parameters.
struct rejection_case {
  std::string_view args;
  std::string_view text;
};

class SaveFileRejection : public testing::TestWithParam<rejection_case> {};

TEST_P(SaveFileRejection, NamesTheFirstBadArgument) {
  auto [args, text] = GetParam();
  auto parsed = parse_save_file_args(json::parse(args));
  // Stops here when the arguments were accepted, because std::get on the wrong alternative would
  // throw and hide which case failed.
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args;
  EXPECT_EQ(std::get<std::string>(parsed), text) << args;
}

// Bad base64, bad array elements and wrong JSON types all end in this one message, as the parser
// reports them from a single place.
constexpr std::string_view bad_bytes =
    "invalid args `bytes` for command `save_file`: expected base64 text or an array of integers from 0 to 255";

// null and an array have no keys, so they read as a missing path. The three base64 strings fail on
// length, on padding inside the group and on a space. 1.0 is refused because the JSON parser
// stores it as a floating-point number, and the last number fits an unsigned 64-bit integer, so it
// fails on range and not on type.
INSTANTIATE_TEST_SUITE_P(Args, SaveFileRejection, testing::Values(
    rejection_case{R"({})", "invalid args `path` for command `save_file`: missing"},
    rejection_case{R"(null)", "invalid args `path` for command `save_file`: missing"},
    rejection_case{R"([1,2])", "invalid args `path` for command `save_file`: missing"},
    rejection_case{R"({"bytes":"oops"})", "invalid args `path` for command `save_file`: missing"},  // path first
    rejection_case{R"({"path":null,"bytes":[]})", "invalid args `path` for command `save_file`: expected a string"},
    rejection_case{R"({"path":7,"bytes":[]})", "invalid args `path` for command `save_file`: expected a string"},
    rejection_case{R"({"path":"x"})", "invalid args `bytes` for command `save_file`: missing"},
    rejection_case{R"({"path":"x","bytes":"AAE"})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":"AA=A"})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":"AA E"})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":7})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":{"0":1}})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":[1,256]})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":[-1]})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":[1.5]})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":[1.0]})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":["1"]})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":[true]})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":[null]})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":[[1]]})", bad_bytes},
    rejection_case{R"({"path":"x","bytes":[18446744073709551615]})", bad_bytes}));

TEST(OpenDocumentArgs, AcceptsHtmlAndAutoPrint) {
  // The markup holds Chinese characters to show that UTF-8 text comes through unchanged.
  auto parsed = parse_open_document_args(json::parse(R"({"html":"<p>你好</p>","autoPrint":true})"));
  ASSERT_TRUE(std::holds_alternative<open_document_args>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<open_document_args>(parsed).html, "<p>你好</p>");
  EXPECT_TRUE(std::get<open_document_args>(parsed).auto_print);
}

// A fixture of its own, since a TEST_P body runs for every parameter of its fixture and this one
// calls the other parser.
class OpenDocumentRejection : public testing::TestWithParam<rejection_case> {};

TEST_P(OpenDocumentRejection, NamesTheFirstBadArgument) {
  auto [args, text] = GetParam();
  auto parsed = parse_open_document_args(json::parse(args));
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args;
  EXPECT_EQ(std::get<std::string>(parsed), text) << args;
}

// The first case has a missing html and a wrong autoPrint, and html is named because it is checked
// first. Neither 1 nor the text "true" is converted to a boolean.
INSTANTIATE_TEST_SUITE_P(Args, OpenDocumentRejection, testing::Values(
    rejection_case{R"({"autoPrint":1})", "invalid args `html` for command `open_document_window`: missing"},
    rejection_case{R"({"html":["<p>"],"autoPrint":true})",
                   "invalid args `html` for command `open_document_window`: expected a string"},
    rejection_case{R"({"html":"<p>"})", "invalid args `autoPrint` for command `open_document_window`: missing"},
    rejection_case{R"({"html":"<p>","autoprint":true})",
                   "invalid args `autoPrint` for command `open_document_window`: missing"},  // keys are exact
    rejection_case{R"({"html":"<p>","autoPrint":1})",
                   "invalid args `autoPrint` for command `open_document_window`: expected a boolean"},
    rejection_case{R"({"html":"<p>","autoPrint":"true"})",
                   "invalid args `autoPrint` for command `open_document_window`: expected a boolean"}));

}  // namespace
}  // namespace velquora::policy
