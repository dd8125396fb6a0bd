/*
 * Connects the page's dialog commands to the platform's native dialogs. The plug-in looks the
 * command up in a table, and the handler found there parses the arguments, then either replies at
 * once with a rejection or shows a dialog and replies from its callback. Because that callback can
 * run after the handler has returned, it captures by value what it needs.
 */
#include "dialog_plugin.hpp"

#include <map>

#include "commands/chosen_save_paths.hpp"
#include "plugins/dialog_options.hpp"
#include "plugins/plugin_scripts.hpp"

namespace velquora::shell {

namespace {

using nlohmann::json;

std::string command_name(std::string_view command) { return "plugin:dialog|" + std::string{command}; }

void save(const platform::plugin_call &c, const platform::responder &reply) {
  auto parsed = parse_file_dialog_options(c.call.args, command_name(c.command), "保存");
  if (auto *rejected = std::get_if<std::string>(&parsed)) return reply(command_error{*rejected});
  platform::show_save_dialog(c.call.caller, std::get<platform::file_dialog_options>(parsed),
                             [reply](std::optional<std::string> path) {
                               // A cancelled dialog is answered with null, not with an error, and
                               // records nothing.
                               if (!path) return reply(json(nullptr));
                               // Recorded before the reply goes out, so that a page calling
                               // save_file as soon as it has the path finds it already remembered.
                               chosen_save_paths().add(*path);
                               reply(json(*path));
                             });
}

void open_files(const platform::plugin_call &c, const platform::responder &reply) {
  auto parsed = parse_file_dialog_options(c.call.args, command_name(c.command), "打开");
  if (auto *rejected = std::get_if<std::string>(&parsed)) return reply(command_error{*rejected});
  const auto &options = std::get<platform::file_dialog_options>(parsed);
  // Copied out because `options` refers into the local `parsed`, which is gone by the time a later
  // callback runs.
  const bool multiple = options.multiple;
  platform::show_open_dialog(c.call.caller, options, [reply, multiple](std::vector<std::string> paths) {
    if (paths.empty()) return reply(json(nullptr));
    // The shape follows the request, not the number of files: with `multiple` set, one chosen file
    // still arrives as a list of one.
    reply(multiple ? json(paths) : json(paths.front()));
  });
}

void message_box(const platform::plugin_call &c, const platform::responder &reply, platform::message_buttons buttons) {
  auto parsed = parse_message_options(c.call.args, command_name(c.command), buttons,
                                      c.call.app.context().config.product_name);
  if (auto *rejected = std::get_if<std::string>(&parsed)) return reply(command_error{*rejected});
  // An OK-only box has nothing to decide, so it answers null; the other button sets answer with a
  // boolean.
  const bool answers_bool = buttons != platform::message_buttons::ok;
  platform::show_message_dialog(c.call.caller, std::get<platform::message_options>(parsed),
                                [reply, answers_bool](bool positive) {
                                  reply(answers_bool ? json(positive) : json(nullptr));
                                });
}

using handler = void (*)(const platform::plugin_call &, const platform::responder &);

// Lambdas without captures convert to the plain function pointer type, which lets three commands
// share message_box with different buttons. std::less<> allows lookup by a string view without
// building a std::string.
const std::map<std::string, handler, std::less<>> handlers{
    {"save", save},
    {"open", open_files},
    {"message", [](const platform::plugin_call &c, const platform::responder &r) {
       message_box(c, r, platform::message_buttons::ok);
     }},
    {"ask", [](const platform::plugin_call &c, const platform::responder &r) {
       message_box(c, r, platform::message_buttons::yes_no);
     }},
    {"confirm", [](const platform::plugin_call &c, const platform::responder &r) {
       message_box(c, r, platform::message_buttons::ok_cancel);
     }},
};

class dialog_plugin final : public platform::plugin {
public:
  std::string_view name() const override { return "dialog"; }
  std::vector<std::string> page_scripts() const override { return {std::string{dialog_api_script()}}; }

  // False means the command is unknown and `reply` was left unused. True means a handler took it,
  // even if it answered with a rejection.
  bool handle(const platform::plugin_call &call, platform::responder reply) override {
    const auto it = handlers.find(call.command);
    if (it == handlers.end()) return false;
    it->second(call, reply);
    return true;
  }
};

}  // namespace

std::unique_ptr<platform::plugin> make_dialog_plugin() { return std::make_unique<dialog_plugin>(); }

}  // namespace velquora::shell
