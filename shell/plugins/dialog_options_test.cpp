/*
 * Feeds JSON to the two dialog argument parsers and checks which alternative of the returned
 * variant is set. Accepted input must yield an options struct with its values carried over or
 * defaulted. Refused input must yield the exact rejection text, including the argument and the
 * command it names. No window is needed, since parsing is separate from showing a dialog.
 */
#include "dialog_options.hpp"

#include <gtest/gtest.h>

namespace velquora::shell {
namespace {

using nlohmann::json;

TEST(FileDialogOptions, TakesTitlePathFiltersAndFlags) {
  auto parsed = parse_file_dialog_options(json::parse(R"({
    "title": "导出", "defaultPath": "/home/u/溪笺导出.md",
    "filters": [{"name": "MD", "extensions": ["md"]}], "multiple": true, "directory": false})"),
                                          "plugin:dialog|open", "打开");
  // The streamed std::get runs only when the assertion fails, which is when the variant holds the
  // text; on success it would throw std::bad_variant_access.
  ASSERT_TRUE(std::holds_alternative<platform::file_dialog_options>(parsed)) << std::get<std::string>(parsed);
  const auto &o = std::get<platform::file_dialog_options>(parsed);
  EXPECT_EQ(o.title, "导出");
  EXPECT_EQ(o.default_path, "/home/u/溪笺导出.md");
  ASSERT_EQ(o.filters.size(), 1u);
  EXPECT_EQ(o.filters[0].name, "MD");
  EXPECT_EQ(o.filters[0].extensions, std::vector<std::string>{"md"});
  EXPECT_TRUE(o.multiple);
  EXPECT_FALSE(o.directory);
}

TEST(FileDialogOptions, AbsentOrNullKeysTakeTheDefaults) {
  // Null counts as absent: both inputs must give the same result, with the title falling back to
  // the parser's third argument.
  for (const char *args : {"{}", R"({"title": null, "defaultPath": null, "filters": null})"}) {
    auto parsed = parse_file_dialog_options(json::parse(args), "plugin:dialog|save", "保存");
    ASSERT_TRUE(std::holds_alternative<platform::file_dialog_options>(parsed)) << args;
    const auto &o = std::get<platform::file_dialog_options>(parsed);
    EXPECT_EQ(o.title, "保存");
    EXPECT_FALSE(o.default_path);
    EXPECT_TRUE(o.filters.empty());
  }
}

struct rejected_case {
  const char *args;
  const char *text;
};

class FileDialogOptionsRejects : public testing::TestWithParam<rejected_case> {};

TEST_P(FileDialogOptionsRejects, NamingTheFirstBadArgument) {
  auto [args, text] = GetParam();
  auto parsed = parse_file_dialog_options(json::parse(args), "plugin:dialog|save", "保存");
  // Ends the test if the input was accepted, because the std::get below would then throw.
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args;
  EXPECT_EQ(std::get<std::string>(parsed), text);
}

// The three `filters` cases go wrong at different depths (an object instead of the list, a bare
// string instead of the extension list, a missing name) yet share one text that gives the whole
// shape. The last case has two bad arguments and expects only `title`, so reordering the parser's
// checks would break it.
INSTANTIATE_TEST_SUITE_P(Args, FileDialogOptionsRejects, testing::Values(
    rejected_case{R"({"title": 1})", "invalid args `title` for command `plugin:dialog|save`: expected a string"},
    rejected_case{R"({"defaultPath": ["/a"]})", "invalid args `defaultPath` for command `plugin:dialog|save`: expected a string"},
    rejected_case{R"({"filters": {"name": "MD"}})",
                  "invalid args `filters` for command `plugin:dialog|save`: expected a list of {name, extensions: [string]}"},
    rejected_case{R"({"filters": [{"name": "MD", "extensions": "md"}]})",
                  "invalid args `filters` for command `plugin:dialog|save`: expected a list of {name, extensions: [string]}"},
    rejected_case{R"({"filters": [{"extensions": ["md"]}]})",
                  "invalid args `filters` for command `plugin:dialog|save`: expected a list of {name, extensions: [string]}"},
    rejected_case{R"({"multiple": "yes"})", "invalid args `multiple` for command `plugin:dialog|save`: expected a boolean"},
    rejected_case{R"({"title": 1, "multiple": "yes"})",
                  "invalid args `title` for command `plugin:dialog|save`: expected a string"}));

TEST(MessageOptions, ReadsMessageTitleAndKind) {
  auto parsed = parse_message_options(json::parse(R"({"message": "操作未完成：x", "title": "溪笺", "kind": "error"})"),
                                      "plugin:dialog|message", platform::message_buttons::ok, "Velquora");
  ASSERT_TRUE(std::holds_alternative<platform::message_options>(parsed));
  const auto &o = std::get<platform::message_options>(parsed);
  EXPECT_EQ(o.message, "操作未完成：x");
  EXPECT_EQ(o.title, "溪笺");
  EXPECT_EQ(o.kind, platform::message_kind::error);
  EXPECT_EQ(o.buttons, platform::message_buttons::ok);
}

// With only `message` given, the title comes from the parser's last argument and the kind falls
// back to info.
TEST(MessageOptions, DefaultsToAnInfoBoxTitledWithTheProduct) {
  auto parsed = parse_message_options(json::parse(R"({"message": "hi"})"), "plugin:dialog|ask",
                                      platform::message_buttons::yes_no, "Velquora");
  ASSERT_TRUE(std::holds_alternative<platform::message_options>(parsed));
  EXPECT_EQ(std::get<platform::message_options>(parsed).title, "Velquora");
  EXPECT_EQ(std::get<platform::message_options>(parsed).kind, platform::message_kind::info);
}

TEST(MessageOptions, RefusesAMissingMessageAndAnUnknownKind) {
  // Unlike the title and the kind, `message` has no default, so an empty object is refused with
  // its own ending, "missing".
  auto missing = parse_message_options(json::object(), "plugin:dialog|message", platform::message_buttons::ok, "V");
  // No assertion on the alternative comes first: had the parser accepted the input, std::get would
  // throw and fail the test that way.
  EXPECT_EQ(std::get<std::string>(missing), "invalid args `message` for command `plugin:dialog|message`: missing");
  auto kind = parse_message_options(json::parse(R"({"message": "m", "kind": "fatal"})"), "plugin:dialog|confirm",
                                    platform::message_buttons::ok_cancel, "V");
  EXPECT_EQ(std::get<std::string>(kind),
            R"(invalid args `kind` for command `plugin:dialog|confirm`: expected "info", "warning" or "error")");
}

}  // namespace
}  // namespace velquora::shell
