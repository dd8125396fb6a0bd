/*
 * Answers the commands that pages post to a window. on_script_message wraps WebKit's pending reply
 * in a responder, and answer() checks the committed page, then the message and its nonce. dispatch
 * hands a plain command to the shell's handler, and a "plugin:" command through the capability
 * check to its plug-in. A refusal on the way goes back as an ordinary reply with ok set to false.
 * The functions in the bridge namespace work without a window.
 */
#include "bridge.hpp"

#include <array>
#include <cstdio>
#include <exception>

#include <glib.h>
#include <jsc/jsc.h>
#include <sys/random.h>

#include "context/plugin_route.hpp"
#include "policy/app_origin.hpp"
#include "window_impl.hpp"

namespace velquora::platform::bridge {

namespace {

constexpr std::string_view refused = "this page may not call the shell";
constexpr std::string_view malformed = "malformed command message";

}  // namespace

std::string new_nonce() {
  std::array<unsigned char, 16> bytes{};
  // A short read counts as a failure too, since the rest of the buffer would still be zeros.
  if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    // Without a secret the bridge cannot tell its own pages from others.
    std::fputs("unable to read random bytes for the command bridge\n", stderr);
    std::abort();
  }
  std::string hex;
  for (unsigned char b : bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    // High half first: 0x3f gives 3 and then 15, written "3f". Sixteen bytes make 32 characters.
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

// The template has to end in something callable, because the nonce is appended as its argument
// list, as in ("0123abcd");. Dumping it as JSON supplies the quotes and any escapes.
std::string page_script(std::string_view nonce) {
  std::string script{page_script_template()};
  while (!script.empty() && (script.back() == '\n' || script.back() == ' ')) script.pop_back();
  return script + "(" + nlohmann::json(std::string{nonce}).dump() + ");\n";
}

std::variant<call, command_error> read_call(std::string_view message, std::string_view nonce) {
  // With exceptions turned off, text that does not parse yields a discarded value, which is not an
  // object and so counts as malformed.
  const auto parsed = nlohmann::json::parse(message, nullptr, false);
  if (!parsed.is_object()) return command_error{std::string{malformed}};
  const auto presented = parsed.find("nonce");
  // An empty nonce matches nothing, not even an empty one in the message. This test precedes those
  // of cmd and args, so a message wrong in both ways gets the refusal.
  if (nonce.empty() || presented == parsed.end() || !presented->is_string() ||
      presented->get_ref<const std::string &>() != nonce) {
    return command_error{std::string{refused}};
  }
  const auto cmd = parsed.find("cmd");
  if (cmd == parsed.end() || !cmd->is_string()) return command_error{std::string{malformed}};
  const auto args = parsed.find("args");
  if (args == parsed.end()) return call{cmd->get<std::string>(), nlohmann::json::object()};
  // Handlers are promised an object: missing arguments became {} above, while any other type, null
  // included, is rejected.
  if (!args->is_object()) {
    return command_error{"the arguments of " + cmd->get<std::string>() + " must be a JSON object"};
  }
  return call{cmd->get<std::string>(), *args};
}

nlohmann::json reply(const command_result &result) {
  // The JSON library turns a list of pairs that each begin with a string into an object, not an
  // array. A null value keeps its key.
  if (const auto *value = std::get_if<nlohmann::json>(&result)) return {{"ok", true}, {"value", *value}};
  return {{"ok", false}, {"error", std::get<command_error>(result).message}};
}

bool page_may_call(std::string_view committed_uri, std::span<const std::string> app_origins) {
  return policy::on_app_origin(committed_uri, app_origins);
}

permission_answer answer_permission(permission_kind kind, std::string_view committed_uri,
                                    std::span<const std::string> app_origins) {
  // The kind is tested first, so the page makes no difference to other requests.
  if (kind != permission_kind::geolocation) return permission_answer::webkit_default;
  return page_may_call(committed_uri, app_origins) ? permission_answer::allow : permission_answer::deny;
}

}  // namespace velquora::platform::bridge

namespace velquora::platform {

namespace {

void dispatch_plugin(const app_impl &app, invocation inv, const responder &reply, bool origin_is_app) {
  // Routing comes before the lookup, so a refused command gets the route's message whether or not
  // its plug-in is registered.
  auto routed = context::route_plugin_call(*app.context().permissions, inv.command, inv.caller.label(), origin_is_app);
  if (auto *refused = std::get_if<context::route_refused>(&routed)) return reply(command_error{refused->message});
  const auto &target = std::get<context::plugin_target>(routed);
  plugin *p = app.find_plugin(target.group);
  // A granted command with a Linux meaning that this shell does not answer yet.
  if (!p || !p->handle(plugin_call{target.command, inv, target.grant}, reply)) {
    // A false return means the plug-in did not take the command, so the page still needs an
    // answer.
    reply(command_error{std::string{context::k_not_implemented}});
  }
}

void dispatch(app_impl &app, window caller, bridge::call c, const responder &reply, bool origin_is_app) {
  invocation inv{std::move(c.command), std::move(c.args), application{app}, std::move(caller)};
  if (inv.command.starts_with("plugin:")) return dispatch_plugin(app, std::move(inv), reply, origin_is_app);
  // The shell's handler returns its result at once; a plug-in is given the responder instead and
  // can answer later.
  auto result = app.handle(inv);
  if (!result) return reply(command_error{"unknown command: " + inv.command});
  reply(std::move(*result));
}

// Keeps WebKit's reply (and the script context to build the value in) until the command answers.
responder deferred_reply(const app_impl &app, WebKitScriptMessageReply *reply, JSCValue *message) {
  std::shared_ptr<WebKitScriptMessageReply> held{webkit_script_message_reply_ref(reply),
                                                 webkit_script_message_reply_unref};
  // jsc_value_get_context lends the context without a reference, so one is taken here and dropped
  // with the last copy of the responder.
  std::shared_ptr<JSCContext> context{JSC_CONTEXT(g_object_ref(jsc_value_get_context(message))), g_object_unref};
  std::weak_ptr<const bool> alive = app.alive();
  return responder{[held, context, alive](const command_result &result) {
    // The token expires when run() leaves the event loop.
    if (alive.expired()) return;
    // dump() would throw on invalid UTF-8 in a result; with this setting the bad bytes are
    // replaced and the reply still goes out.
    const std::string json = bridge::reply(result).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A value, never WebKit's error reply: that would reach the page as an Error object, not the plain text.
    object_ptr<JSCValue> value{jsc_value_new_from_json(context.get(), json.c_str())};
    webkit_script_message_reply_return_value(held.get(), value.get());
  }};
}

}  // namespace

void window_impl::answer(JSCValue *message, const responder &reply) {
  // The committed page, not the address WebKit shows: that already names a load still pending while the page
  // before it runs.
  const bool origin_is_app = bridge::page_may_call(m_committed_uri, m_app.bridge_origins());
  if (!origin_is_app) return reply(command_error{std::string{bridge::refused}});
  if (!jsc_value_is_string(message)) return reply(command_error{std::string{bridge::malformed}});
  g_string_ptr text{jsc_value_to_string(message)};
  auto c = bridge::read_call(text.get(), m_committed_nonce);
  if (auto *rejected = std::get_if<command_error>(&c)) return reply(std::move(*rejected));
  // An exception must not unwind through the C code that called the signal handler, so it becomes
  // an error reply.
  try {
    dispatch(m_app, window{weak_from_this()}, std::get<bridge::call>(std::move(c)), reply, origin_is_app);
  } catch (const std::exception &e) {
    reply(command_error{e.what()});
  }
}

gboolean window_impl::on_script_message(WebKitUserContentManager *, JSCValue *message, WebKitScriptMessageReply *reply,
                                        gpointer data) {
  auto &w = *static_cast<window_impl *>(data);
  w.answer(message, deferred_reply(w.m_app, reply, message));
  // TRUE tells WebKit that the reply is taken care of, even if it is sent after this returns.
  return TRUE;
}

// Registers the window's script message handler; its calls are answered on the main thread.
void window_impl::install_bridge() {
  const std::string name{bridge::handler_name};
  webkit_user_content_manager_register_script_message_handler_with_reply(m_content.get(), name.c_str(), nullptr);
  // The handler name is the signal's detail, which limits the callback to messages posted under
  // that name.
  const std::string signal = "script-message-with-reply-received::" + name;
  // No reference is taken on the window, so the signal must not fire after its destruction.
  g_signal_connect(m_content.get(), signal.c_str(), G_CALLBACK(on_script_message), this);
}

}  // namespace velquora::platform
