#include "fetch_table.hpp"

namespace velquora::shell {

std::uint64_t fetch_table::add(std::string owner, platform::http_request request, context::permission_granted scope) {
  const std::uint64_t rid = m_next++;
  m_entries.emplace(rid, entry{std::move(owner), std::move(request), scope, state::created, {}});
  return rid;
}

fetch_table::entry *fetch_table::find(std::string_view owner, std::uint64_t rid) {
  const auto it = m_entries.find(rid);
  return it == m_entries.end() || it->second.owner != owner ? nullptr : &it->second;
}

platform::result<fetch_table::sending> fetch_table::start(std::string_view owner, std::uint64_t rid) {
  entry *e = find(owner, rid);
  if (!e) return platform::error{std::string{unknown_request_text}};
  if (e->at != state::created) return platform::error{"the request was already sent"};
  e->at = state::sending;
  return sending{e->request, e->scope};
}

bool fetch_table::answered(std::uint64_t rid, std::string body) {
  const auto it = m_entries.find(rid);
  if (it == m_entries.end() || it->second.at != state::sending) return false;
  it->second.at = state::answered;
  it->second.body = std::move(body);
  it->second.request = {};
  return true;
}

void fetch_table::forget(std::uint64_t rid) { m_entries.erase(rid); }

platform::result<std::string> fetch_table::take_body(std::string_view owner, std::uint64_t rid) {
  entry *e = find(owner, rid);
  if (!e) return platform::error{std::string{unknown_request_text}};
  if (e->at != state::answered) return platform::error{"the response has not arrived"};
  std::string body = std::move(e->body);
  m_entries.erase(rid);
  return body;
}

bool fetch_table::cancel(std::string_view owner, std::uint64_t rid) {
  entry *e = find(owner, rid);
  if (!e) return false;
  const bool was_sending = e->at == state::sending;
  m_entries.erase(rid);
  return was_sending;
}

}  // namespace velquora::shell
