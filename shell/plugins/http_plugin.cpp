/*
 * Runs a page's HTTP request as separate commands joined by a request id. fetch checks the request
 * and stores it in the fetch_table; fetch_send takes it from there to the http_client, whose
 * callback stores the body and replies with the head; fetch_read_body then hands the body out. The
 * same id names the entry in the table and the transfer in the client, so that a cancel or a page
 * going away can reach both. The grant of the fetch call stays with the request and judges its
 * addresses while it is being sent.
 */
#include "http_plugin.hpp"

#include <map>

#include "context/url_pattern.hpp"
#include "plugins/fetch_request.hpp"
#include "plugins/fetch_table.hpp"
#include "plugins/plugin_scripts.hpp"
#include "policy/base64.hpp"

namespace velquora::shell {

namespace {

using nlohmann::json;

// The address in the form the scope matched, or nothing when the scope refuses it.
platform::url_gate gate_of(context::permission_granted scope) {
  // The grant is captured by value, so the gate does not depend on the local result in send that
  // it was taken from.
  return [scope](const std::string &url) -> std::optional<std::string> {
    auto canonical = context::canonical_url(url);
    if (!canonical || !scope.permits_url(*canonical)) return std::nullopt;
    return canonical;
  };
}

class http_plugin final : public platform::plugin {
public:
  std::string_view name() const override { return "http"; }
  std::vector<std::string> page_scripts() const override { return {std::string{http_api_script()}}; }

  bool handle(const platform::plugin_call &call, platform::responder reply) override {
    // Handled apart from the others because it creates the request id that they expect as an
    // argument.
    if (call.command == "fetch") {
      reply(fetch(call));
      return true;
    }
    using by_rid = void (http_plugin::*)(fetch_table::owner_id owner, std::uint64_t rid, const platform::responder &);
    static const std::map<std::string, by_rid, std::less<>> commands{
        {"fetch_send", &http_plugin::send},
        {"fetch_read_body", &http_plugin::read_body},
        {"fetch_cancel", &http_plugin::cancel},
        {"fetch_cancel_body", &http_plugin::cancel_body},
    };
    const auto it = commands.find(call.command);
    // Not a command of this plug-in: the caller learns it from the false, and `reply` stays
    // uncalled.
    if (it == commands.end()) return false;
    auto rid = parse_request_id(call.call.args, "plugin:http|" + std::string{call.command});
    // A bad id is answered with an error and still counts as handled, since the command itself was
    // recognised.
    if (auto *rejected = std::get_if<std::string>(&rid)) {
      reply(command_error{*rejected});
    } else {
      (this->*it->second)(call.call.caller.instance(), std::get<std::uint64_t>(rid), reply);
    }
    return true;
  }

  void page_gone(std::uint64_t window_instance) override {
    // The entries are gone before the transfers are stopped, so a response that still comes in
    // finds nothing to fill.
    for (auto rid : m_table.purge(window_instance)) m_client.cancel(rid);
  }

private:
  command_result fetch(const platform::plugin_call &call) {
    auto parsed = parse_fetch_request(call.call.args);
    if (auto *rejected = std::get_if<std::string>(&parsed)) return command_error{*rejected};
    auto &request = std::get<platform::http_request>(parsed);
    // Refused here, before anything is sent.
    auto address = gate_of(call.grant)(request.url);
    if (!address) return command_error{"url not allowed on the configured scope: " + request.url};
    // From here on the request carries the very form that the scope was matched against. The
    // refusal above still quotes the address as the page wrote it.
    request.url = std::move(*address);
    auto rid = m_table.add(call.call.caller.instance(), std::move(request), call.grant);
    if (auto *refused = std::get_if<platform::error>(&rid)) return command_error{refused->text};
    return json(std::get<std::uint64_t>(rid));
  }

  void send(fetch_table::owner_id owner, std::uint64_t rid, const platform::responder &reply) {
    auto started = m_table.start(owner, rid);
    if (auto *failed = std::get_if<platform::error>(&started)) return reply(command_error{failed->text});
    auto &s = std::get<fetch_table::sending>(started);
    // `reply` is copied into the callback, because the parameter is only a reference and the
    // response may come after this method has returned.
    m_client.send(rid, std::move(s.request), gate_of(s.scope),
                  [this, rid, reply](platform::result<platform::http_response> outcome) {
                    if (auto *failed = std::get_if<platform::error>(&outcome)) {
                      // A failed request has no body to read, so it is dropped at once and no
                      // longer counts towards the window's limit.
                      m_table.forget(rid);
                      return reply(command_error{failed->text});
                    }
                    auto &response = std::get<platform::http_response>(outcome);
                    // Built while the response is still whole: the next step moves the body out of
                    // it.
                    json head = response_head(response, rid);
                    // The body is stored before the reply goes out, so the page can ask for it as
                    // soon as it has the head.
                    if (!m_table.answered(rid, std::move(response.body))) {
                      return reply(command_error{"request cancelled"});
                    }
                    reply(std::move(head));
                  });
  }

  void read_body(fetch_table::owner_id owner, std::uint64_t rid, const platform::responder &reply) {
    // The body may be any bytes, while a JSON string must be valid UTF-8. Base64 bridges that at
    // the cost of 4 characters for every 3 bytes.
    auto body = m_table.take_body(owner, rid);
    if (auto *failed = std::get_if<platform::error>(&body)) return reply(command_error{failed->text});
    // Text, not an array of numbers: a JSON array costs many times the body's size on both sides.
    reply(json(policy::base64_encode(std::get<std::string>(body))));
  }

  void cancel(fetch_table::owner_id owner, std::uint64_t rid, const platform::responder &reply) {
    if (m_table.cancel(owner, rid)) m_client.cancel(rid);
    // The answer is null whatever the table found, so cancelling an unknown or finished request is
    // no error for the page.
    reply(json(nullptr));
  }

  void cancel_body(fetch_table::owner_id owner, std::uint64_t rid, const platform::responder &reply) {
    (void)m_table.cancel(owner, rid);
    reply(json(nullptr));
  }

  fetch_table m_table;
  // Declared after the table and therefore destroyed before it, so the table that the callbacks
  // use outlives the client.
  platform::http_client m_client;
};

}  // namespace

std::unique_ptr<platform::plugin> make_http_plugin() { return std::make_unique<http_plugin>(); }

}  // namespace velquora::shell
