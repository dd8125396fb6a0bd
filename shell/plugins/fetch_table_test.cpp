/*
 * Drives a fetch_table directly, with no network and no real window, through the life of a
 * request: add, start, answered, take_body, with cancel, forget and purge as the ways out. Windows
 * are plain numbers here, because the table compares owners by instance alone. Each test builds
 * its own table, so ids and counts start afresh. Refusals are compared by their exact text, so
 * rewording a message in the table means changing it here too.
 */
#include "fetch_table.hpp"

#include <gtest/gtest.h>

namespace velquora::shell {
namespace {

// Built from two nulls, which is enough because no test here asks the grant whether an address is
// permitted; the table only carries it along.
const context::permission_granted no_scope{nullptr, nullptr};

platform::http_request get(std::string url) { return {"GET", std::move(url), {}, std::nullopt}; }

// For calls that must fail: std::get throws std::bad_variant_access when the result holds a body
// instead, and that fails the test.
std::string error_of(const platform::result<std::string> &r) { return std::get<platform::error>(r).text; }

// Window instances: the same label may come back as a new instance.
constexpr fetch_table::owner_id main_window = 1, widget = 2, document = 3, widget_again = 4;

// Records the refusal's text before std::get throws on it, so that the test's output names the
// reason and not just the exception.
std::uint64_t added(platform::result<std::uint64_t> r) {
  if (auto *e = std::get_if<platform::error>(&r)) ADD_FAILURE() << e->text;
  return std::get<std::uint64_t>(r);
}

TEST(FetchTable, CarriesARequestFromCreationThroughItsBody) {
  fetch_table table;
  const auto rid = added(table.add(main_window, get("https://www.velquora.com/a"), no_scope));
  // Asking too early is refused without losing the request: the start below still finds it.
  EXPECT_EQ(error_of(table.take_body(main_window, rid)), "the response has not arrived");
  auto started = table.start(main_window, rid);
  ASSERT_TRUE(std::holds_alternative<fetch_table::sending>(started));
  EXPECT_EQ(std::get<fetch_table::sending>(started).request.url, "https://www.velquora.com/a");
  EXPECT_EQ(std::get<platform::error>(table.start(main_window, rid)).text, "the request was already sent");
  EXPECT_TRUE(table.answered(rid, "{}"));
  EXPECT_EQ(std::get<std::string>(table.take_body(main_window, rid)), "{}");
  EXPECT_EQ(error_of(table.take_body(main_window, rid)), "unknown request id") << "the body is read once";
  EXPECT_EQ(table.size(), 0u);
}

TEST(FetchTable, ARequestIsUnknownToOtherWindows) {
  fetch_table table;
  const auto rid = added(table.add(main_window, get("https://www.velquora.com/a"), no_scope));
  // A foreign id gets the same text as one that was never given out, so a window cannot learn
  // which ids others are using.
  EXPECT_EQ(std::get<platform::error>(table.start(widget, rid)).text, "unknown request id");
  EXPECT_FALSE(table.cancel(widget, rid));
  ASSERT_TRUE(std::holds_alternative<fetch_table::sending>(table.start(main_window, rid)));
  ASSERT_TRUE(table.answered(rid, "secret"));
  EXPECT_EQ(error_of(table.take_body(document, rid)), "unknown request id");
  // The refused attempts by the other windows consumed nothing: the owner still gets its body.
  EXPECT_EQ(std::get<std::string>(table.take_body(main_window, rid)), "secret");
}

TEST(FetchTable, CancellingWhileSendingDropsTheLateResponse) {
  fetch_table table;
  const auto rid = added(table.add(main_window, get("https://www.velquora.com/a"), no_scope));
  ASSERT_TRUE(std::holds_alternative<fetch_table::sending>(table.start(main_window, rid)));
  EXPECT_TRUE(table.cancel(main_window, rid)) << "the transfer must be stopped";
  // The cancel removed the entry, so a response that was already on its way finds no place to be
  // stored.
  EXPECT_FALSE(table.answered(rid, "late"));
  EXPECT_EQ(table.size(), 0u);
}

TEST(FetchTable, CancellingBeforeSendingNeedsNoTransferStopped) {
  fetch_table table;
  const auto rid = added(table.add(main_window, get("https://www.velquora.com/a"), no_scope));
  // False means that there is no transfer to stop, not that nothing was cancelled: the start below
  // shows that the request is gone.
  EXPECT_FALSE(table.cancel(main_window, rid));
  EXPECT_EQ(std::get<platform::error>(table.start(main_window, rid)).text, "unknown request id");
}

TEST(FetchTable, AWindowHoldsAtMostTheBoundAndTheNextIsRefused) {
  fetch_table table;
  std::size_t refused = 0;
  for (int i = 0; i < 100'000; ++i) {
    auto r = table.add(main_window, get("https://www.velquora.com/a"), no_scope);
    if (auto *e = std::get_if<platform::error>(&r)) {
      ++refused;
      EXPECT_EQ(e->text, "too many open requests in this window (at most 64); read or cancel the earlier ones first");
    }
  }
  // Of the 100,000 calls the first 64 succeed and the other 99,936 are refused. A refused add
  // leaves no entry behind.
  EXPECT_EQ(table.size(), max_open_requests);
  EXPECT_EQ(refused, 100'000 - max_open_requests);
  // Another window has a bound of its own, and a finished request makes room.
  EXPECT_NO_FATAL_FAILURE(added(table.add(widget, get("https://www.velquora.com/a"), no_scope)));
  EXPECT_TRUE(std::holds_alternative<platform::error>(table.add(main_window, get("https://www.velquora.com/a"), no_scope)));
  // Ids count from 1 in a new table, so this is the first request of main_window. Forgetting it
  // takes the window from 64 back to 63, which leaves room for exactly one more.
  table.forget(1);
  EXPECT_NO_FATAL_FAILURE(added(table.add(main_window, get("https://www.velquora.com/a"), no_scope)));
}

TEST(FetchTable, PurgingAWindowForgetsItsRequestsAndNamesThoseInFlight) {
  fetch_table table;
  const auto unsent = added(table.add(main_window, get("https://www.velquora.com/a"), no_scope));
  const auto in_flight = added(table.add(main_window, get("https://www.velquora.com/b"), no_scope));
  const auto unread = added(table.add(main_window, get("https://www.velquora.com/c"), no_scope));
  const auto others = added(table.add(widget, get("https://www.velquora.com/d"), no_scope));
  // From here main_window has one request in each state: `unsent` is created, `in_flight` is being
  // sent, and `unread` is answered with its body waiting.
  ASSERT_TRUE(std::holds_alternative<fetch_table::sending>(table.start(main_window, in_flight)));
  ASSERT_TRUE(std::holds_alternative<fetch_table::sending>(table.start(main_window, unread)));
  ASSERT_TRUE(table.answered(unread, "body"));

  // Only `in_flight` has a transfer to stop, so it alone is returned although three requests are
  // forgotten. The one entry left is the widget's.
  EXPECT_EQ(table.purge(main_window), std::vector<std::uint64_t>{in_flight});
  EXPECT_EQ(table.size(), 1u);
  EXPECT_FALSE(table.answered(in_flight, "late"));
  EXPECT_EQ(error_of(table.take_body(main_window, unread)), "unknown request id");
  EXPECT_EQ(std::get<platform::error>(table.start(main_window, unsent)).text, "unknown request id");
  EXPECT_TRUE(std::holds_alternative<fetch_table::sending>(table.start(widget, others)));
  // All 64 places must be free again. This fails if the purge removes the entries but leaves the
  // window's count in m_open as it was.
  for (std::size_t i = 0; i < max_open_requests; ++i) {
    EXPECT_NO_FATAL_FAILURE(added(table.add(main_window, get("https://www.velquora.com/a"), no_scope)));
  }
}

TEST(FetchTable, ANewWindowWithAnOldLabelReadsNoneOfTheOldBodies) {
  fetch_table table;
  const auto rid = added(table.add(widget, get("https://www.velquora.com/a"), no_scope));
  ASSERT_TRUE(std::holds_alternative<fetch_table::sending>(table.start(widget, rid)));
  ASSERT_TRUE(table.answered(rid, "secret"));
  // The label would be the same, but the instance is 4 and no longer 2, and the instance is what
  // the table compares.
  EXPECT_EQ(error_of(table.take_body(widget_again, rid)), "unknown request id");
}

// answered and forget take an id without an owner, so a reused id would let a late response to an
// old request land in a new one.
TEST(FetchTable, IdsAreNeverReused) {
  fetch_table table;
  const auto first = added(table.add(main_window, get("https://www.velquora.com/a"), no_scope));
  table.forget(first);
  EXPECT_NE(added(table.add(main_window, get("https://www.velquora.com/a"), no_scope)), first);
}

}  // namespace
}  // namespace velquora::shell
