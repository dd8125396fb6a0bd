#pragma once
// The HTTP plug-in's requests between its commands, by request id. A request belongs to the window instance that
// made it: another window, or a later window with the same label, sees no such id. A window holds at most
// max_open_requests, and loses them all when its page is replaced or it closes.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "context/permission_check.hpp"
#include "platform/error.hpp"
#include "platform/http_client.hpp"

namespace velquora::shell {

inline constexpr std::string_view unknown_request_text = "unknown request id";
inline constexpr std::size_t max_open_requests = 64;

class fetch_table {
public:
  using owner_id = std::uint64_t;  // the calling window's instance

  // `scope`: the grant of plugin:http|fetch, which every redirect of the request must pass too. Refused when the
  // window already holds max_open_requests that are unsent, in flight or unread.
  platform::result<std::uint64_t> add(owner_id owner, platform::http_request request, context::permission_granted scope);

  struct sending {
    platform::http_request request;
    context::permission_granted scope;
  };
  // The request to send now; refused when it is unknown to `owner` or was already sent.
  platform::result<sending> start(owner_id owner, std::uint64_t rid);

  // The response has arrived; false when the request was cancelled meanwhile (it is then forgotten).
  bool answered(std::uint64_t rid, std::string body);
  void forget(std::uint64_t rid);

  // The whole body, once; the request is then forgotten.
  platform::result<std::string> take_body(owner_id owner, std::uint64_t rid);

  // Forgets the request. True when it was being sent, so the caller stops the transfer.
  bool cancel(owner_id owner, std::uint64_t rid);

  // Forgets every request of `owner`; the ids of those being sent, so the caller stops their transfers.
  std::vector<std::uint64_t> purge(owner_id owner);

  std::size_t size() const { return m_entries.size(); }

private:
  enum class state { created, sending, answered };
  struct entry {
    owner_id owner;
    platform::http_request request;
    context::permission_granted scope;
    state at{state::created};
    std::string body;
  };
  entry *find(owner_id owner, std::uint64_t rid);

  std::map<std::uint64_t, entry> m_entries;
  std::map<owner_id, std::size_t> m_open;  // entries per owner
  std::uint64_t m_next{1};
};

}  // namespace velquora::shell
