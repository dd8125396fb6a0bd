/*
 * Keeps each window's HTTP requests from creation until the body is taken or the request is
 * cancelled or purged. An entry moves from created to sending to answered, and calls made in the
 * wrong state are refused. A count of open requests per owner is kept beside the entries and must
 * change together with them, or the limit in add would drift.
 */
#include "fetch_table.hpp"

namespace velquora::shell {

platform::result<std::uint64_t> fetch_table::add(owner_id owner, platform::http_request request,
                                                 context::permission_granted scope) {
  // A first request creates the count at zero. The reference lets the increment below update the
  // stored value.
  auto &open = m_open[owner];
  if (open >= max_open_requests) {
    return platform::error{"too many open requests in this window (at most " + std::to_string(max_open_requests) +
                           "); read or cancel the earlier ones first"};
  }
  ++open;
  const std::uint64_t rid = m_next++;
  m_entries.emplace(rid, entry{owner, std::move(request), scope, state::created, {}});
  return rid;
}

fetch_table::entry *fetch_table::find(owner_id owner, std::uint64_t rid) {
  const auto it = m_entries.find(rid);
  // Another owner's id looks the same as an unknown one.
  return it == m_entries.end() || it->second.owner != owner ? nullptr : &it->second;
}

platform::result<fetch_table::sending> fetch_table::start(owner_id owner, std::uint64_t rid) {
  entry *e = find(owner, rid);
  if (!e) return platform::error{std::string{unknown_request_text}};
  if (e->at != state::created) return platform::error{"the request was already sent"};
  e->at = state::sending;
  return sending{e->request, e->scope};
}

bool fetch_table::answered(std::uint64_t rid, std::string body) {
  const auto it = m_entries.find(rid);
  // An answer arriving after cancel or purge finds no entry, so its body is dropped and the caller
  // gets false.
  if (it == m_entries.end() || it->second.at != state::sending) return false;
  it->second.at = state::answered;
  it->second.body = std::move(body);
  it->second.request = {};
  return true;
}

void fetch_table::forget(std::uint64_t rid) {
  const auto it = m_entries.find(rid);
  if (it == m_entries.end()) return;
  // Counts that reach zero are erased, so owners without requests leave nothing behind.
  if (const auto open = m_open.find(it->second.owner); open != m_open.end() && --open->second == 0) m_open.erase(open);
  m_entries.erase(it);
}

platform::result<std::string> fetch_table::take_body(owner_id owner, std::uint64_t rid) {
  entry *e = find(owner, rid);
  if (!e) return platform::error{std::string{unknown_request_text}};
  if (e->at != state::answered) return platform::error{"the response has not arrived"};
  // Moved out first, because forget destroys the entry that `e` points to.
  std::string body = std::move(e->body);
  forget(rid);
  return body;
}

bool fetch_table::cancel(owner_id owner, std::uint64_t rid) {
  entry *e = find(owner, rid);
  if (!e) return false;
  // Read before forget for the same reason; true tells the caller that the request was still in
  // flight.
  const bool was_sending = e->at == state::sending;
  forget(rid);
  return was_sending;
}

std::vector<std::uint64_t> fetch_table::purge(owner_id owner) {
  std::vector<std::uint64_t> in_flight;
  std::erase_if(m_entries, [&](const auto &item) {
    const auto &[rid, e] = item;
    if (e.owner != owner) return false;
    if (e.at == state::sending) in_flight.push_back(rid);
    return true;
  });
  // All of the owner's entries are gone, so the count is dropped whole.
  m_open.erase(owner);
  return in_flight;
}

}  // namespace velquora::shell
