#pragma once
// The built-in command groups: small synchronous commands answered by name. Private to the platform sources.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "plugin.hpp"

namespace velquora::platform {

class sync_group final : public plugin {
public:
  using command_fn = command_result (*)(const plugin_call &);

  sync_group(std::string name, std::map<std::string, command_fn, std::less<>> commands)
      : m_name{std::move(name)}, m_commands{std::move(commands)} {}

  std::string_view name() const override { return m_name; }

  bool handle(const plugin_call &call, responder reply) override {
    const auto it = m_commands.find(call.command);
    if (it == m_commands.end()) return false;
    reply(it->second(call));
    return true;
  }

private:
  std::string m_name;
  std::map<std::string, command_fn, std::less<>> m_commands;
};

std::unique_ptr<plugin> app_group();
std::unique_ptr<plugin> window_group();
std::unique_ptr<plugin> webview_group();

}  // namespace velquora::platform
