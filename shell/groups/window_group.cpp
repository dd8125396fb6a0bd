// plugin:window|...: the calling window's state and the actions its page may take on it. Every command acts
// on the window whose page called it.
#include "core_groups.hpp"
#include "sync_group.hpp"

namespace velquora::shell {

namespace {

using json = nlohmann::json;
using platform::plugin_call;

// Turns a platform result into a command's answer: an error passes on its text, a value goes
// through convert.
template <typename T, typename Convert>
command_result answer(const platform::result<T> &r, Convert convert) {
  if (const auto *failed = std::get_if<platform::error>(&r)) return command_error{failed->text};
  return convert(std::get<T>(r));
}

// A status holds a value only when the action failed, so an empty one means success and is
// answered with JSON null.
command_result done(const platform::status &s) {
  if (s) return command_error{s->text};
  return json(nullptr);
}

// The member is a template argument and not a captured value, so each instance is an ordinary
// function that fits command_fn.
template <bool platform::window_state::*Flag>
command_result flag(const plugin_call &c) {
  // The whole window state is read anew for each call, so two flags asked for in turn may describe
  // different moments.
  return answer(c.call.caller.state(), [](const platform::window_state &s) { return json(s.*Flag); });
}

// A braced list of pairs that each begin with a string becomes a JSON object, here with the keys
// width and height.
json size_json(const platform::size &s) { return {{"width", s.width}, {"height", s.height}}; }
json position_json(const platform::position &p) { return {{"x", p.x}, {"y", p.y}}; }

// Only while the press that asked is still held: a stale one would leave the window following the pointer
// until a later click.
command_result start_dragging(const plugin_call &c) {
  const auto &w = c.call.caller;
  const auto button = w.last_press_button();
  if (const auto *failed = std::get_if<platform::error>(&button)) return command_error{failed->text};
  const auto pressed = std::get<std::optional<unsigned>>(button);
  // Without a recorded press the answer is false at once, and the pointer is not queried.
  const auto held = pressed ? w.pointer_button_down(*pressed) : platform::result<bool>{false};
  // The alternative is tested before std::get, which would throw on an error. A failed pointer
  // query ends in the same refusal as a released button, while a failure to learn the last press
  // above passes on its own text.
  if (!std::holds_alternative<bool>(held) || !std::get<bool>(held)) {
    return command_error{"no pointer press to drag the window with"};
  }
  return done(w.begin_move_drag());
}

// A window that cannot be resized is not maximised either: the widget's double click does nothing.
command_result toggle_maximize(const plugin_call &c) {
  const auto &w = c.call.caller;
  const auto state = w.state();
  if (const auto *failed = std::get_if<platform::error>(&state)) return command_error{failed->text};
  const auto &s = std::get<platform::window_state>(state);
  // This answers null like a success, so the page sees no error for a window of fixed size.
  if (!s.resizable) return json(nullptr);
  // The state read above picks the direction: a maximized window is restored, any other is
  // maximized.
  return done(s.maximized ? w.unmaximize() : w.maximize());
}

command_result set_title(const plugin_call &c) {
  const auto value = c.call.args.find("value");
  // The type has to be checked before get_ref below, which throws when the value is not a string.
  // A missing value and one of another type get the same message.
  if (value == c.call.args.end() || !value->is_string()) {
    return command_error{"invalid args `value` for command `set_title`: expected a string"};
  }
  return done(c.call.caller.set_title(value->get_ref<const std::string &>()));
}

const std::map<std::string, sync_group::command_fn, std::less<>> &commands() {
  // Each entry must convert to command_fn, so a lambda may not capture and must return exactly
  // command_result. That is why those returning json directly spell out the return type, while
  // answer and done already give it. "is_maximizable" reads the resizable flag, in line with
  // toggle_maximize, and "is_minimizable" is true without asking the window. "get_all_windows"
  // reads from the app, not from the calling window.
  static const std::map<std::string, sync_group::command_fn, std::less<>> table{
      {"is_visible", flag<&platform::window_state::visible>},
      {"is_focused", flag<&platform::window_state::focused>},
      {"is_maximized", flag<&platform::window_state::maximized>},
      {"is_minimized", flag<&platform::window_state::minimized>},
      {"is_fullscreen", flag<&platform::window_state::fullscreen>},
      {"is_decorated", flag<&platform::window_state::decorated>},
      {"is_resizable", flag<&platform::window_state::resizable>},
      {"is_maximizable", flag<&platform::window_state::resizable>},
      {"is_minimizable", [](const plugin_call &) -> command_result { return json(true); }},
      {"is_closable", flag<&platform::window_state::closable>},
      {"is_enabled", flag<&platform::window_state::enabled>},
      {"is_always_on_top", flag<&platform::window_state::always_on_top>},
      {"title", [](const plugin_call &c) {
         return answer(c.call.caller.title(), [](const std::string &t) { return json(t); });
       }},
      {"scale_factor", [](const plugin_call &c) {
         return answer(c.call.caller.scale_factor(), [](int f) { return json(f); });
       }},
      {"inner_size", [](const plugin_call &c) { return answer(c.call.caller.inner_size(), size_json); }},
      {"outer_size", [](const plugin_call &c) { return answer(c.call.caller.outer_size(), size_json); }},
      {"inner_position", [](const plugin_call &c) { return answer(c.call.caller.inner_position(), position_json); }},
      {"outer_position", [](const plugin_call &c) { return answer(c.call.caller.outer_position(), position_json); }},
      {"get_all_windows", [](const plugin_call &c) -> command_result { return json(c.call.app.window_labels()); }},
      {"close", [](const plugin_call &c) { return done(c.call.caller.close()); }},
      {"hide", [](const plugin_call &c) { return done(c.call.caller.hide()); }},
      {"show", [](const plugin_call &c) { return done(c.call.caller.show()); }},
      {"maximize", [](const plugin_call &c) { return done(c.call.caller.maximize()); }},
      {"unmaximize", [](const plugin_call &c) { return done(c.call.caller.unmaximize()); }},
      {"minimize", [](const plugin_call &c) { return done(c.call.caller.minimize()); }},
      {"set_title", set_title},
      {"internal_toggle_maximize", toggle_maximize},
      {"start_dragging", start_dragging},
  };
  return table;
}

}  // namespace

// The constructor takes its map by value, so the group owns a copy and the static table stays as
// it was built.
std::unique_ptr<platform::plugin> window_group() { return std::make_unique<sync_group>("window", commands()); }

}  // namespace velquora::shell
