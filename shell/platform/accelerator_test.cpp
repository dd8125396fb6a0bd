/*
 * Checks gtk_accelerator against a table of menu texts, each paired with its GTK form or with
 * nothing where the translation must fail.
 */
#include "accelerator.hpp"

#include <gtest/gtest.h>

namespace velquora::platform {
namespace {

struct accelerator_case {
  std::string_view written;
  // Empty where the text must be rejected. Comparing optionals keeps "no result" apart from an
  // empty string, which would be a wrong answer too.
  std::optional<std::string_view> gtk;
};

class GtkAccelerator : public testing::TestWithParam<accelerator_case> {};

TEST_P(GtkAccelerator, TranslatesMenuTextToGtkSyntax) {
  auto [written, gtk] = GetParam();
  EXPECT_EQ(gtk_accelerator(written), gtk) << written;
}

INSTANTIATE_TEST_SUITE_P(Accelerators, GtkAccelerator, testing::Values(
    accelerator_case{"CmdOrCtrl+Shift+W", "<Control><Shift>w"},  // the desktop-widget item
    accelerator_case{"Ctrl+Q", "<Control>q"},
    accelerator_case{"alt+1", "<Alt>1"},
    accelerator_case{"W", "w"},
    accelerator_case{"Hyper+W", std::nullopt},  // unknown modifier
    accelerator_case{"CmdOrCtrl+", std::nullopt},
    accelerator_case{"CmdOrCtrl+Shift", std::nullopt},  // a modifier is no key
    accelerator_case{"", std::nullopt}));

}  // namespace
}  // namespace velquora::platform
