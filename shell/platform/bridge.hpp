#pragma once
// The command bridge's rules, without the toolkit: pages post {id, cmd, args, nonce} as JSON to one script
// message handler per window and get back {ok: true, value} or {ok: false, error}.
//
// Script order in every page, all at document start in the top frame: the window's own initialization
// scripts (in every page), then, in app pages only, the bridge script (it defines
// window.__VELQUORA_INTERNALS__.invoke), the page API (window.__VELQUORA__) and the plug-ins' scripts (dialog,
// HTTP, opener), which all call that invoke.
//
// A "plugin:<group>|<command>" call is checked against the capability before any plug-in sees it; the six
// shell commands are not.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "command.hpp"

namespace velquora::platform::bridge {

inline constexpr std::string_view handler_name = "velquora";

// A fresh random nonce for one window.
std::string new_nonce();

// The page script carrying `nonce`.
std::string page_script(std::string_view nonce);
std::string_view page_script_template();  // bridge.js, generated
std::string_view page_api_script();       // page_api.js, generated

struct call {
  std::string command;
  nlohmann::json args;  // an object
};

// Reads one posted message; a rejection text when it is malformed or does not carry `nonce`.
std::variant<call, command_error> read_call(std::string_view message, std::string_view nonce);

// The reply value the page's promise settles with.
nlohmann::json reply(const command_result &result);

// Whether the page committed at `committed_uri` is one of the app's own: only those get answers, and only
// they are granted what the app asks of the platform.
bool page_may_call(std::string_view committed_uri, std::span<const std::string> app_origins);

// WebKit's permission requests, as far as the shell decides them.
enum class permission_kind { geolocation, other };
enum class permission_answer { allow, deny, webkit_default };

// The app records where a record was made: its pages may ask for the position, other pages may not. Every
// other request is left to WebKit.
permission_answer answer_permission(permission_kind kind, std::string_view committed_uri,
                                    std::span<const std::string> app_origins);

}  // namespace velquora::platform::bridge
