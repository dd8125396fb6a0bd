/*
 * Runs has_render_node on a scratch folder in place of /dev/dri, so the results do not depend on
 * the machine's hardware.
 */
#include "render_node.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

namespace velquora::platform {
namespace {

namespace fs = std::filesystem;

class RenderNode : public testing::Test {
protected:
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path dri = fs::temp_directory_path() / ("velquora-dri-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dri); }
  void TearDown() override { fs::remove_all(dri); }
  void touch(const std::string &name) { std::ofstream{dri / name}; }
};

TEST_F(RenderNode, OnlyARenderNodeCountsAsAGpu) {
  EXPECT_FALSE(has_render_node(dri)) << "an empty folder";
  touch("card0");
  touch("by-path");
  EXPECT_FALSE(has_render_node(dri)) << "a card node alone needs a display master";
  touch("renderD128");
  EXPECT_TRUE(has_render_node(dri));
}

// The directory iterator reports the missing path through its error code, which ends the search
// without throwing.
TEST_F(RenderNode, AMissingFolderMeansNoGpu) {
  EXPECT_FALSE(has_render_node(dri / "absent"));
}

}  // namespace
}  // namespace velquora::platform
