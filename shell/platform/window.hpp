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

struct position {
  int x{};
  int y{};
};

// What the toolkit knows of a window at one moment.
struct window_state {
  bool visible{}, focused{}, maximized{}, minimized{}, fullscreen{};
  bool decorated{}, resizable{}, closable{}, enabled{}, always_on_top{};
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
  // Run in this order at document start of every page load in the top frame, before the bridge and the page
  // API (which app pages alone get).
  std::vector<std::string> initialization_scripts;
  // Run after those, in app pages only (a page the window may navigate to on another origin never sees them).
  std::vector<std::string> app_initialization_scripts;
  // Called for every navigation and new-window request, in any frame; false cancels it.
  std::function<bool(const std::string &url)> on_navigation;
  // Called when the top frame starts loading an address, and again for each redirect; false stops that load.
  // Frames inside the page never reach it.
  std::function<bool(const std::string &url)> on_top_load;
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

  result<window_state> state() const;
  result<std::string> title() const;
  status set_title(const std::string &title) const;
  // In physical pixels: the web view's size and place, and the frame's.
  result<size> inner_size() const;
  result<size> outer_size() const;
  result<position> inner_position() const;
  result<position> outer_position() const;
  result<int> scale_factor() const;
  status maximize() const;
  status unmaximize() const;
  status minimize() const;
  // The button of the last pointer press the page received (1 is the primary one), and whether a button is
  // down now.
  result<std::optional<unsigned>> last_press_button() const;
  result<bool> pointer_button_down(unsigned button) const;
  // Moves the window with the pointer from that last press until its button is released.
  status begin_move_drag() const;
  // Opens the web inspector, or closes it when open; windows built without developer tools have none.
  status toggle_inspector() const;

private:
  friend std::shared_ptr<window_impl> impl_of(const window &w);
  std::weak_ptr<window_impl> m_impl;
  std::string m_label;
  std::uint64_t m_instance{};
};

}  // namespace velquora::platform
