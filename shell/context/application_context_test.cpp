/*
 * Checks the assembled context against its expected values, the window icon by its pixels, and the
 * version parser by a table of texts. The icon tests rely on thresholds instead of an exact image,
 * so small changes to the drawing pass. A change of version must be made in the expected values
 * here too.
 */
#include "application_context.hpp"

#include <gtest/gtest.h>

#include "build_settings.hpp"
#include "file_table.hpp"
#include "permission_data.hpp"
#include "semantic_version.hpp"

namespace velquora::context {
namespace {

TEST(ApplicationContext, CarriesTheBuiltInConfiguration) {
  const auto context = build_application_context();
  EXPECT_EQ(context.config.product_name, "Velquora");
  EXPECT_EQ(context.config.version, "3.0.3");
  EXPECT_EQ(context.config.identifier, "com.brevana.desktop");
  EXPECT_EQ(context.config.app_origin, "velquora://localhost");
  EXPECT_EQ(context.config.product_origin, build::product_origin);
  if (build::dev_source) {
    EXPECT_EQ(context.config.dev_source, "http://localhost:1420/");
  } else {
    EXPECT_EQ(context.config.dev_source, std::nullopt);  // a release build never loads from the dev server
  }
  // Compares addresses: the context must point at the shared tables, not at copies.
  EXPECT_EQ(context.files, &embedded_files());
  EXPECT_EQ(context.permissions, &resolved_permissions());
}

TEST(ApplicationContext, CarriesThePackageInformation) {
  const auto package = build_application_context().package;
  EXPECT_EQ(package.name, "Velquora");
  EXPECT_EQ(package.version.major, 3u);
  EXPECT_EQ(package.version.minor, 0u);
  EXPECT_EQ(package.version.patch, 3u);
  EXPECT_EQ(package.authors, build::authors);
  EXPECT_EQ(package.description, "Brevana - 智能时间记录与管理工具");
  EXPECT_EQ(package.package_name, "brevana-desktop");
}

// Opaque except at the four rounded corners, where some pixels are partly or fully transparent.
TEST(WindowIcon, IsOpaqueExceptItsRoundedCorners) {
  const auto icon = build_application_context().icon;
  constexpr int n = window_icon::size;
  constexpr int corner = 8;
  // Four bytes a pixel, alpha last: (31, 0) reads index 31 * 4 + 3 = 127.
  auto alpha = [&](int x, int y) { return icon.rgba[(y * n + x) * 4 + 3]; };
  int transparent_corner_pixels = 0;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Both coordinates must lie within 8 pixels of an edge: (3, 2) is in a corner, (3, 20) is
      // not and must be opaque.
      const bool in_corner = (x < corner || x >= n - corner) && (y < corner || y >= n - corner);
      if (!in_corner) EXPECT_EQ(alpha(x, y), 255) << x << "," << y;
      if (in_corner && alpha(x, y) < 255) ++transparent_corner_pixels;
    }
  }
  for (const auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
    EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
  }
  // More than 16 in total, an average above four for each corner, so clearing just the four
  // outermost pixels is not enough.
  EXPECT_GT(transparent_corner_pixels, 4 * 4);
}

TEST(WindowIcon, CarriesAWhiteMarkOnItsColour) {
  const auto icon = build_application_context().icon;
  int white = 0, coloured = 0;
  for (std::size_t i = 0; i < icon.rgba.size(); i += 4) {
    const auto r = icon.rgba[i], g = icon.rgba[i + 1], b = icon.rgba[i + 2], a = icon.rgba[i + 3];
    // Skips the blended edge pixels, whose colour would blur both counts.
    if (a < 255) continue;
    if (r > 240 && g > 240 && b > 240) ++white;
    // The sum is an int, so it does not wrap at 255. A white pixel has r above 240 and would need
    // b above 280, so no pixel is counted twice.
    if (b > r + 40) ++coloured;
  }
  EXPECT_GT(white, 40);
  EXPECT_GT(coloured, 400);
}

// PrintTo makes a failing case show its text instead of raw bytes.
struct version_case {
  std::string_view text;
  std::optional<semantic_version> version;
  friend void PrintTo(const version_case &c, std::ostream *os) { *os << '"' << c.text << '"'; }
};

class ParseSemanticVersion : public testing::TestWithParam<version_case> {};

TEST_P(ParseSemanticVersion, ReadsThreeNumbersOrNothing) {
  const auto &[text, expected] = GetParam();
  const auto parsed = parse_semantic_version(text);
  // Must stop the test on a mismatch, because expected is dereferenced below whenever parsed has a
  // value.
  ASSERT_EQ(parsed.has_value(), expected.has_value()) << text;
  if (parsed) {
    EXPECT_EQ(parsed->major, expected->major);
    EXPECT_EQ(parsed->minor, expected->minor);
    EXPECT_EQ(parsed->patch, expected->patch);
  }
}

// The rejected texts cover too few and too many parts, a leading zero, a suffix, an empty part, a
// sign, a number too large for a 32-bit unsigned, and empty input.
INSTANTIATE_TEST_SUITE_P(
    Versions, ParseSemanticVersion,
    testing::Values(version_case{"3.0.3", semantic_version{3, 0, 3}},
                    version_case{"10.20.30", semantic_version{10, 20, 30}},
                    version_case{"0.0.0", semantic_version{0, 0, 0}}, version_case{"3.0", std::nullopt},
                    version_case{"3.0.3.1", std::nullopt}, version_case{"03.0.3", std::nullopt},
                    version_case{"3.0.3-beta", std::nullopt}, version_case{"3..3", std::nullopt},
                    version_case{"-3.0.3", std::nullopt}, version_case{"3.0.99999999999", std::nullopt},
                    version_case{"", std::nullopt}));

}  // namespace
}  // namespace velquora::context
