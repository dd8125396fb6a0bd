/*
 * Maps command names to runners and turns each outcome into JSON or an error for the page. A call
 * is looked up by name, its arguments are parsed where it has some, and the matching function is
 * run. Commands that act on a window of their own use the calling window, the others the
 * application or the process-wide path list.
 */
#include "shell_commands.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "commands/document_window.hpp"
#include "commands/main_window.hpp"
#include "commands/save_file.hpp"
#include "commands/widget.hpp"
#include "policy/command_args.hpp"

namespace velquora::shell {

namespace {

// A status holds a value only on failure; success becomes JSON null.
command_result done(const platform::status &s) {
  if (s) return command_error{s->text};
  return nlohmann::json(nullptr);
}

// Arguments are checked before anything runs: a rejection touches no window, file or counter.
template <typename Args, typename Run>
command_result with_args(const policy::parsed_args<Args> &parsed, Run run) {
  // A string in the parsed variant is the rejection text, so Args itself must not be std::string.
  if (const auto *rejected = std::get_if<std::string>(&parsed)) return command_error{*rejected};
  return run(std::get<Args>(parsed));
}

using runner = command_result (*)(const platform::invocation &);

// The lambdas capture nothing, which lets them convert to plain function pointers. Keep the size
// equal to the number of entries: a larger one would leave an empty name with a null runner.
constexpr std::array<std::pair<std::string_view, runner>, 6> commands{{
    {"save_file",
     [](const platform::invocation &c) {
       return with_args(policy::parse_save_file_args(c.args), [](const policy::save_file_args &a) {
         return done(save_file(chosen_save_paths(), a.path, a.bytes));
       });
     }},
    {"toggle_widget", [](const platform::invocation &c) { return done(toggle_widget(c.app)); }},
    {"show_main_window", [](const platform::invocation &c) { return done(show_main_window(c.app)); }},
    {"open_document_window",
     [](const platform::invocation &c) {
       return with_args(policy::parse_open_document_args(c.args), [&](const policy::open_document_args &a) {
         auto opened = open_document_window(c.app, a.html, a.auto_print);
         // Both returns name command_result so that the lambda has a single return type.
         if (auto *failed = std::get_if<platform::error>(&opened)) return command_result{command_error{failed->text}};
         return command_result{nlohmann::json(std::get<std::string>(opened))};
       });
     }},
    {"print_document", [](const platform::invocation &c) { return done(print_document(c.caller)); }},
    {"close_document", [](const platform::invocation &c) { return done(close_document(c.caller)); }},
}};

}  // namespace

std::optional<command_result> handle_shell_command(const platform::invocation &call) {
  for (const auto &[name, run] : commands) {
    if (call.command == name) return run(call);
  }
  return std::nullopt;
}

}  // namespace velquora::shell
