#pragma once
// The HTTP plug-in's requests between its commands, by request id. A request belongs to the window that made
// it; another window's page sees no such id.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "context/permission_check.hpp"
#include "platform/error.hpp"
#include "platform/http_client.hpp"

namespace velquora::shell {

inline constexpr std::string_view unknown_request_text = "unknown request id";

class fetch_table {
public:
  // `scope`: the grant of plugin:http|fetch, which every redirect of the request must pass too.
  std::uint64_t add(std::string owner, platform::http_request request, context::permission_granted scope);

  struct sending {
    platform::http_request request;
    context::permission_granted scope;
  };
  // The request to send now; refused when it is unknown to `owner` or was already sent.
  platform::result<sending> start(std::string_view owner, std::uint64_t rid);

  // The response has arrived; false when the request was cancelled meanwhile (it is then forgotten).
  bool answered(std::uint64_t rid, std::string body);
  void forget(std::uint64_t rid);

  // The whole body, once; the request is then forgotten.
  platform::result<std::string> take_body(std::string_view owner, std::uint64_t rid);

  // Forgets the request. True when it was being sent, so the caller stops the transfer.
  bool cancel(std::string_view owner, std::uint64_t rid);

  std::size_t size() const { return m_entries.size(); }

private:
  enum class state { created, sending, answered };
  struct entry {
    std::string owner;
    platform::http_request request;
    context::permission_granted scope;
    state at{state::created};
    std::string body;
  };
  entry *find(std::string_view owner, std::uint64_t rid);

  std::map<std::uint64_t, entry> m_entries;
  std::uint64_t m_next{1};
};

}  // namespace velquora::shell
