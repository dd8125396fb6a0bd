// The bridge's call decoder and plug-in routing: a posted message is read, checked against the nonce, and a
// plug-in name routed only to a granted command.
#include <nlohmann/json.hpp>

#include "context/permission_data.hpp"
#include "context/plugin_route.hpp"
#include "fuzz_check.hpp"
#include "platform/bridge.hpp"

using namespace velquora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto message = fuzz::text_of(data, size);
  constexpr std::string_view nonce = "00112233445566778899aabbccddeeff";
  auto read = platform::bridge::read_call(message, nonce);
  if (auto *rejected = std::get_if<command_error>(&read)) {
    // A refusal must carry a message. Its reply is also serialised, with the replacing error
    // handler, because the library's default one throws on invalid UTF-8 and the input may hold
    // any bytes.
    FUZZ_CHECK(!rejected->message.empty());
    (void)platform::bridge::reply(*rejected).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
  }
  const auto &call = std::get<platform::bridge::call>(read);
  FUZZ_CHECK(call.args.is_object());
  // The label "other" stands for a window without grants: a target returned for it, or for any
  // label when app_origin is false, fails the check below.
  for (std::string_view label : {"main", "widget", "desktop-document-1", "other"}) {
    for (bool app_origin : {true, false}) {
      auto routed = context::route_plugin_call(context::resolved_permissions(), call.command, label, app_origin);
      if (const auto *target = std::get_if<context::plugin_target>(&routed)) {
        FUZZ_CHECK(app_origin && label != "other");
        // The target must spell the command it came from: group "window" and command "close" only
        // for "plugin:window|close".
        FUZZ_CHECK(call.command == "plugin:" + target->group + "|" + target->command);
      }
    }
  }
  (void)platform::bridge::reply(nlohmann::json(call.args)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return 0;
}
