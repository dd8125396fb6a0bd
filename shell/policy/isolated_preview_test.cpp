/*
 * Checks the environment switch, the embedded isolation script and the choice of a window's first
 * script. The script is compared with the file on disk and searched for expected text, but not
 * run. Development builds differ by one inserted origin, which two of the tests allow for.
 */
#include "isolated_preview.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "build_settings.hpp"

namespace velquora::policy {
namespace {

constexpr const char *variable = "VELQUORA_ISOLATED_PREVIEW";

// Changes the real process environment; the closing unsetenv leaves it without the variable for
// tests that run later.
TEST(IsolatedPreviewMode, FollowsThePresenceOfTheVariableAtEveryCall) {
  ::unsetenv(variable);
  EXPECT_FALSE(isolated_preview_enabled());
  ::setenv(variable, "", 1);
  EXPECT_TRUE(isolated_preview_enabled()) << "an empty value switches the mode on";
  ::setenv(variable, "0", 1);
  EXPECT_TRUE(isolated_preview_enabled()) << "only presence counts";
  ::setenv(variable, "\xff\xfe", 1);
  EXPECT_TRUE(isolated_preview_enabled());
  ::unsetenv(variable);
  EXPECT_FALSE(isolated_preview_enabled());
}

TEST(IsolatedPreviewScript, IsTheShippedFileByteForByte) {
  // Binary mode prevents newline translation, which would spoil a comparison by bytes.
  std::ifstream file{VELQUORA_ISOLATED_PREVIEW_JS_PATH, std::ios::binary};
  ASSERT_TRUE(file);
  std::stringstream text;
  text << file.rdbuf();
  std::string shipped = text.str();
  // A development build carries a quoted origin where the file has a placeholder, so the expected
  // text gets the same replacement. If the placeholder were gone from the file, find would return
  // npos and replace would throw, failing the test.
  if (build::dev_source) {
    const std::string placeholder = "/* development origin */";
    shipped.replace(shipped.find(placeholder), placeholder.size(), "\"http://localhost:1420\"");
  }
  EXPECT_EQ(isolated_preview_script(), shipped);
}

TEST(IsolatedPreviewScript, WrapsTheThreeNetworkApisInOneScope) {
  std::string script{isolated_preview_script()};
  EXPECT_TRUE(script.starts_with("(function () {")) << "a function scope that leaves no names";
  EXPECT_NE(script.find("})();"), std::string::npos);
  EXPECT_NE(script.find("\"Isolated preview: network disabled\""), std::string::npos);
  for (std::string_view api : {"window.fetch =", "XMLHttpRequest.prototype.open =", "navigator.sendBeacon ="})
    EXPECT_NE(script.find(api), std::string::npos) << api;
  // No loopback host stays open: the app's files and commands travel over no http host.
  EXPECT_EQ(script.find("localhost"), build::dev_source ? script.find("localhost:1420") : std::string::npos);
}

TEST(FirstInitScript, IsTheIsolationScriptOrTheEmptyOne) {
  EXPECT_EQ(first_init_script(true), isolated_preview_script());
  EXPECT_EQ(first_init_script(false), "");
}

}  // namespace
}  // namespace velquora::policy
