#pragma once
// Native windows, each hosting one web view, looked up by label.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "error.hpp"

namespace velquora::platform {

struct size {
  int width{};
  int height{};
};

struct window_options {
  std::string label;
  std::string path;  // app path, e.g. "/" or "/desktop-widget.html"
  std::string title;
  size inner_size{800, 600};
  std::optional<size> min_inner_size;
  bool prevent_overflow{false};  // clamp the size to the monitor's work area at creation
  bool resizable{true};
  bool decorations{true};
  bool always_on_top{false};
  bool centred{false};
  bool show_menubar{true};
  bool persistent_data{true};  // false: a website data store of its own, in memory only
  // Run in this order at document start of every page load in the top frame.
  std::vector<std::string> initialization_scripts;
  // Called for every navigation and new-window request; false cancels it.
  std::function<bool(const std::string &url)> on_navigation;
  bool closing_quits_application{false};
};

class window_impl;

// A handle to a window the platform owns; every call fails once the window is gone.
class window {
public:
  explicit window(std::weak_ptr<window_impl> impl);

  const std::string &label() const { return m_label; }
  // Unique to this window within the process, never reused (a label is, once its window has closed).
  std::uint64_t instance() const { return m_instance; }
  result<bool> is_visible() const;
  status show() const;
  status hide() const;
  status focus() const;
  // As if the user had closed it.
  status close() const;
  // Opens the print dialog once the current callback has returned.
  status print() const;
  status navigate(const std::string &url) const;

private:
  friend std::shared_ptr<window_impl> impl_of(const window &w);
  std::weak_ptr<window_impl> m_impl;
  std::string m_label;
  std::uint64_t m_instance{};
};

}  // namespace velquora::platform
