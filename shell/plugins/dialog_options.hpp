#pragma once
// The arguments of the dialog plug-in's commands, checked as outside input.
//
//   plugin:dialog|save     {title?, defaultPath?, filters?: [{name, extensions: ["md"]}]}  -> path | null
//   plugin:dialog|open     {title?, defaultPath?, filters?, multiple?, directory?}        -> path | [paths] | null
//   plugin:dialog|message  {message, title?, kind?: "info" | "warning" | "error"}          -> null
//   plugin:dialog|ask      the same; Yes and No                                            -> boolean
//   plugin:dialog|confirm  the same; OK and Cancel                                         -> boolean

#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/dialogs.hpp"

namespace velquora::shell {

// A rejection text when an argument is ill-typed. `command` names the call in the text.
std::variant<platform::file_dialog_options, std::string> parse_file_dialog_options(const nlohmann::json &args,
                                                                                   std::string_view command,
                                                                                   std::string default_title);

std::variant<platform::message_options, std::string> parse_message_options(const nlohmann::json &args,
                                                                           std::string_view command,
                                                                           platform::message_buttons buttons,
                                                                           std::string default_title);

}  // namespace velquora::shell
