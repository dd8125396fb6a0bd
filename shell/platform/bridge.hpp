#pragma once
// The command bridge: pages post {id, cmd, args, nonce} as JSON to one script message handler per
// window and get back {ok: true, value} or {ok: false, error}.
//
// Script order in every page, all at document start in the top frame: the window's own initialization
// scripts, then the bridge script (it defines window.__VELQUORA_INTERNALS__.invoke), then the context's
// bridge scripts, which call that invoke.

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

// Whether a page at `page_uri` is on one of `origins` ("velquora://localhost", "http://localhost:1420").
bool page_may_call(std::string_view page_uri, std::span<const std::string> origins);

struct call {
  std::string command;
  nlohmann::json args;  // an object
};

// Reads one posted message; a rejection text when it is malformed or does not carry `nonce`.
std::variant<call, command_error> read_call(std::string_view message, std::string_view nonce);

// The reply value the page's promise settles with.
nlohmann::json reply(const command_result &result);

}  // namespace velquora::platform::bridge

namespace velquora::platform {

class window_impl;

// Registers the window's script message handler and answers its calls on the main thread.
void install_bridge(window_impl &w);

}  // namespace velquora::platform
