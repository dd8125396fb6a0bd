#pragma once
// Native dialogs: file choosers and message boxes, shown modal to a window without blocking the event loop.
// `done` runs later on the main thread, exactly once, also when the window or the dialog goes away.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window.hpp"

namespace velquora::platform {

struct file_filter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot: "md", "pdf"
};

struct file_dialog_options {
  std::string title;
  // A file name, a folder, or a path to a file in a folder.
  std::optional<std::string> default_path;
  std::vector<file_filter> filters;
  bool multiple{false};   // open only
  bool directory{false};  // open only: choose folders
};

// The chosen path, or nothing when the user cancels. Asks before replacing a file.
void show_save_dialog(const window &parent, const file_dialog_options &options,
                      std::function<void(std::optional<std::string>)> done);

// The chosen paths; empty when the user cancels.
void show_open_dialog(const window &parent, const file_dialog_options &options,
                      std::function<void(std::vector<std::string>)> done);

enum class message_kind { info, warning, error };
enum class message_buttons { ok, ok_cancel, yes_no };

struct message_options {
  std::string title;
  std::string message;
  message_kind kind{message_kind::info};
  message_buttons buttons{message_buttons::ok};
};

// True for OK or Yes; false for Cancel, No or a dialog closed otherwise.
void show_message_dialog(const window &parent, const message_options &options, std::function<void(bool)> done);

}  // namespace velquora::platform
