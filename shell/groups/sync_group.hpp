/*
 * Looks a command up by name in a map fixed at construction and replies before handle returns. For
 * an unknown name handle returns false and leaves the responder uncalled.
 */
#pragma once
// A command group of small synchronous commands answered by name.

#include <map>
#include <string>
#include <string_view>

#include "platform/plugin.hpp"

namespace velquora::shell {

class sync_group final : public platform::plugin {
public:
  using command_fn = command_result (*)(const platform::plugin_call &);

  sync_group(std::string name, std::map<std::string, command_fn, std::less<>> commands)
      : m_name{std::move(name)}, m_commands{std::move(commands)} {}

  std::string_view name() const override { return m_name; }

  bool handle(const platform::plugin_call &call, platform::responder reply) override {
    const auto it = m_commands.find(call.command);
    if (it == m_commands.end()) return false;
    reply(it->second(call));
    return true;
  }

private:
  std::string m_name;
  // The transparent std::less<> lets find compare keys of other string types without building a
  // std::string.
  std::map<std::string, command_fn, std::less<>> m_commands;
};

}  // namespace velquora::shell
