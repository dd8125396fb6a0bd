/*
 * Answers the single command open_url by passing an address to the system's opener, once the
 * argument has been read and the grant permits its canonical form. Refusals go back to the page as
 * a command_error, success as null. No state is kept between calls.
 */
#include "opener_plugin.hpp"

#include "context/url_pattern.hpp"
#include "platform/opener.hpp"
#include "policy/arg_reader.hpp"
#include "plugins/plugin_scripts.hpp"

namespace velquora::shell {

namespace {

command_result open_url(const platform::plugin_call &c) {
  policy::arg_reader reader{c.call.args, "plugin:opener|open_url"};
  const std::string url = reader.required_string("url");
  // A missing or ill-typed `url` comes back as an empty string, so the error has to be checked
  // before the value is used.
  if (reader.error()) return command_error{*reader.error()};
  // The system gets the same form of the address that the scope was matched against.
  const auto canonical = context::canonical_url(url);
  // An address with no canonical form is refused with the same words as one outside the scope.
  if (!canonical || !c.grant.permits_url(*canonical)) {
    return command_error{"url not allowed on the configured scope: " + url};
  }
  if (auto failed = platform::open_uri(c.call.caller, *canonical)) return command_error{failed->text};
  return nlohmann::json(nullptr);
}

class opener_plugin final : public platform::plugin {
public:
  std::string_view name() const override { return "opener"; }
  std::vector<std::string> page_scripts() const override { return {std::string{opener_api_script()}}; }

  bool handle(const platform::plugin_call &call, platform::responder reply) override {
    if (call.command != "open_url") return false;
    reply(open_url(call));
    return true;
  }
};

}  // namespace

std::unique_ptr<platform::plugin> make_opener_plugin() { return std::make_unique<opener_plugin>(); }

}  // namespace velquora::shell
