#include "bridge.hpp"

#include <array>
#include <cstdio>
#include <exception>

#include <glib.h>
#include <jsc/jsc.h>
#include <sys/random.h>

#include "window_impl.hpp"

namespace velquora::platform::bridge {

namespace {

constexpr std::string_view refused = "this page may not call the shell";
constexpr std::string_view malformed = "malformed command message";

struct origin {
  std::string scheme;
  std::string host;
  int port{-1};
};

std::optional<origin> origin_of(std::string_view uri) {
  GUri *parsed = g_uri_parse(std::string{uri}.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!parsed) return std::nullopt;
  origin o;
  const char *host = g_uri_get_host(parsed);
  if (host) {
    g_string_ptr scheme{g_ascii_strdown(g_uri_get_scheme(parsed), -1)};
    g_string_ptr lower_host{g_ascii_strdown(host, -1)};
    o = {scheme.get(), lower_host.get(), g_uri_get_port(parsed)};
    if (o.port == -1 && o.scheme == "http") o.port = 80;
    if (o.port == -1 && o.scheme == "https") o.port = 443;
  }
  g_uri_unref(parsed);
  if (!host) return std::nullopt;
  return o;
}

}  // namespace

std::string new_nonce() {
  std::array<unsigned char, 16> bytes{};
  if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    // Without a secret the bridge cannot tell its own pages from others.
    std::fputs("unable to read random bytes for the command bridge\n", stderr);
    std::abort();
  }
  std::string hex;
  for (unsigned char b : bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

std::string page_script(std::string_view nonce) {
  std::string script{page_script_template()};
  while (!script.empty() && (script.back() == '\n' || script.back() == ' ')) script.pop_back();
  return script + "(" + nlohmann::json(std::string{nonce}).dump() + ");\n";
}

bool page_may_call(std::string_view page_uri, std::span<const std::string> origins) {
  const auto page = origin_of(page_uri);
  if (!page) return false;
  for (const auto &allowed : origins) {
    const auto o = origin_of(allowed);
    if (o && o->scheme == page->scheme && o->host == page->host && o->port == page->port) return true;
  }
  return false;
}

std::variant<call, command_error> read_call(std::string_view message, std::string_view nonce) {
  const auto parsed = nlohmann::json::parse(message, nullptr, false);
  if (!parsed.is_object()) return command_error{std::string{malformed}};
  const auto presented = parsed.find("nonce");
  if (nonce.empty() || presented == parsed.end() || !presented->is_string() ||
      presented->get_ref<const std::string &>() != nonce) {
    return command_error{std::string{refused}};
  }
  const auto cmd = parsed.find("cmd");
  if (cmd == parsed.end() || !cmd->is_string()) return command_error{std::string{malformed}};
  const auto args = parsed.find("args");
  if (args == parsed.end()) return call{cmd->get<std::string>(), nlohmann::json::object()};
  if (!args->is_object()) {
    return command_error{"the arguments of " + cmd->get<std::string>() + " must be a JSON object"};
  }
  return call{cmd->get<std::string>(), *args};
}

nlohmann::json reply(const command_result &result) {
  if (const auto *value = std::get_if<nlohmann::json>(&result)) return {{"ok", true}, {"value", *value}};
  return {{"ok", false}, {"error", std::get<command_error>(result).message}};
}

}  // namespace velquora::platform::bridge

namespace velquora::platform {

namespace {

command_result dispatch(window_impl &w, bridge::call c) {
  // Plug-in commands arrive with the plug-ins themselves.
  if (c.command.starts_with("plugin:")) return command_error{c.command + " is not available"};
  if (!w.app.handler) return command_error{"unknown command: " + c.command};
  invocation inv{std::move(c.command), std::move(c.args), application{w.app}, window{w.weak_from_this()}};
  auto result = w.app.handler(inv);
  if (!result) return command_error{"unknown command: " + inv.command};
  return std::move(*result);
}

command_result answer(window_impl &w, JSCValue *message) {
  const char *uri = webkit_web_view_get_uri(w.view.get());
  if (!uri || !bridge::page_may_call(uri, w.app.bridge_origins())) {
    return command_error{std::string{bridge::refused}};
  }
  if (!jsc_value_is_string(message)) return command_error{std::string{bridge::malformed}};
  g_string_ptr text{jsc_value_to_string(message)};
  auto c = bridge::read_call(text.get(), w.nonce);
  if (auto *rejected = std::get_if<command_error>(&c)) return std::move(*rejected);
  try {
    return dispatch(w, std::get<bridge::call>(std::move(c)));
  } catch (const std::exception &e) {
    return command_error{e.what()};
  }
}

gboolean on_script_message(WebKitUserContentManager *, JSCValue *message, WebKitScriptMessageReply *reply,
                           gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  const std::string json =
      bridge::reply(answer(w, message)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // A value, never WebKit's error reply: that would reach the page as an Error object, not the plain text.
  object_ptr<JSCValue> value{jsc_value_new_from_json(jsc_value_get_context(message), json.c_str())};
  webkit_script_message_reply_return_value(reply, value.get());
  return TRUE;
}

}  // namespace

void install_bridge(window_impl &w) {
  const std::string name{bridge::handler_name};
  webkit_user_content_manager_register_script_message_handler_with_reply(w.content.get(), name.c_str(), nullptr);
  const std::string signal = "script-message-with-reply-received::" + name;
  g_signal_connect(w.content.get(), signal.c_str(), G_CALLBACK(on_script_message), &w);
}

}  // namespace velquora::platform
