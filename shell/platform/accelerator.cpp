#include "accelerator.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace velquora::platform {

namespace {

std::string lower(std::string_view text) {
  std::string out{text};
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::optional<std::string_view> gtk_modifier(std::string_view name) {
  // Command has no Linux key of its own: it stands for Control, as CmdOrCtrl does.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> modifiers{{
      {"cmdorctrl", "<Control>"},
      {"commandorcontrol", "<Control>"},
      {"cmd", "<Control>"},
      {"command", "<Control>"},
      {"ctrl", "<Control>"},
      {"control", "<Control>"},
      {"shift", "<Shift>"},
      {"alt", "<Alt>"},
  }};
  const std::string key = lower(name);
  for (const auto &[from, to] : modifiers) {
    if (key == from) return to;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> gtk_accelerator(std::string_view accelerator) {
  std::string out;
  std::string_view rest = accelerator;
  for (auto plus = rest.find('+'); plus != std::string_view::npos; plus = rest.find('+')) {
    const auto modifier = gtk_modifier(rest.substr(0, plus));
    if (!modifier) return std::nullopt;
    out += *modifier;
    rest.remove_prefix(plus + 1);
  }
  // GTK matches the lower-case key name; Shift is a modifier of its own.
  if (rest.size() != 1 || !std::isalnum(static_cast<unsigned char>(rest[0]))) return std::nullopt;
  return out + lower(rest);
}

}  // namespace velquora::platform
