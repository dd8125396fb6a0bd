/*
 * Checks the list of chosen paths alone, then save_file working against a list and a real
 * temporary folder. The file tests follow one path through refusal, a successful write and a
 * failed write, and show that only success uses the path up. A returned status holds a value on
 * failure, so EXPECT_FALSE on save_file means that the write succeeded.
 */
#include "chosen_save_paths.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "save_file.hpp"

namespace velquora::shell {
namespace {

TEST(ChosenPaths, TakesEachChosenPathOnceAndNothingElse) {
  chosen_paths paths;
  paths.add("/home/u/导出.md");
  EXPECT_FALSE(paths.take("/home/u/other.md"));
  EXPECT_FALSE(paths.take("/home/u/./导出.md")) << "compared byte for byte, not as files";
  EXPECT_TRUE(paths.take("/home/u/导出.md"));
  EXPECT_FALSE(paths.take("/home/u/导出.md")) << "used up";
}

TEST(ChosenPaths, APathChosenTwiceMayBeWrittenTwice) {
  chosen_paths paths;
  paths.add("/tmp/a");
  paths.add("/tmp/a");
  EXPECT_TRUE(paths.take("/tmp/a"));
  EXPECT_TRUE(paths.take("/tmp/a"));
  EXPECT_FALSE(paths.take("/tmp/a"));
}

class SaveFile : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("velquora-save-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  const std::array<std::uint8_t, 3> bytes{'a', 'b', 'c'};
};

TEST_F(SaveFile, RefusesAPathTheDialogDidNotReturnAndWritesNothing) {
  chosen_paths chosen;
  // The folder exists and could be written to, so the empty list is the only reason for the
  // refusal.
  const auto target = (dir / "never.txt").string();
  auto failed = save_file(chosen, target, bytes);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->text, "save_file: path was not chosen in a save dialog");
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(SaveFile, WritesAChosenPathOnceThenRefusesIt) {
  chosen_paths chosen;
  const auto target = (dir / "chosen.txt").string();
  chosen.add(target);
  EXPECT_FALSE(save_file(chosen, target, bytes));
  std::ifstream in{target};
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ((std::string{std::istreambuf_iterator<char>{in}, {}}), "abc");
  EXPECT_TRUE(save_file(chosen, target, bytes));
}

TEST_F(SaveFile, AFailedWriteKeepsThePathForARetryThatReportsTheRealCause) {
  chosen_paths chosen;
  // SetUp does not create "gone", so the write fails until the test makes that folder.
  const auto target = (dir / "gone" / "a.txt").string();
  chosen.add(target);
  auto failed = save_file(chosen, target, bytes);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->text, "No such file or directory");
  EXPECT_EQ(save_file(chosen, target, bytes)->text, "No such file or directory") << "not 'path was not chosen'";
  std::filesystem::create_directories(dir / "gone");
  EXPECT_FALSE(save_file(chosen, target, bytes)) << "the retry succeeds once the folder exists";
  EXPECT_TRUE(save_file(chosen, target, bytes)) << "and only then is the path used up";
}

}  // namespace
}  // namespace velquora::shell
