#include "fetch_table.hpp"

#include <gtest/gtest.h>

namespace velquora::shell {
namespace {

const context::permission_granted no_scope{nullptr, nullptr};

platform::http_request get(std::string url) { return {"GET", std::move(url), {}, std::nullopt}; }

std::string error_of(const platform::result<std::string> &r) { return std::get<platform::error>(r).text; }

TEST(FetchTable, CarriesARequestFromCreationThroughItsBody) {
  fetch_table table;
  const auto rid = table.add("main", get("https://www.velquora.com/a"), no_scope);
  EXPECT_EQ(error_of(table.take_body("main", rid)), "the response has not arrived");
  auto started = table.start("main", rid);
  ASSERT_TRUE(std::holds_alternative<fetch_table::sending>(started));
  EXPECT_EQ(std::get<fetch_table::sending>(started).request.url, "https://www.velquora.com/a");
  EXPECT_EQ(std::get<platform::error>(table.start("main", rid)).text, "the request was already sent");
  EXPECT_TRUE(table.answered(rid, "{}"));
  EXPECT_EQ(std::get<std::string>(table.take_body("main", rid)), "{}");
  EXPECT_EQ(error_of(table.take_body("main", rid)), "unknown request id") << "the body is read once";
  EXPECT_EQ(table.size(), 0u);
}

TEST(FetchTable, ARequestIsUnknownToOtherWindows) {
  fetch_table table;
  const auto rid = table.add("main", get("https://www.velquora.com/a"), no_scope);
  EXPECT_EQ(std::get<platform::error>(table.start("widget", rid)).text, "unknown request id");
  EXPECT_FALSE(table.cancel("widget", rid));
  ASSERT_TRUE(std::holds_alternative<fetch_table::sending>(table.start("main", rid)));
  ASSERT_TRUE(table.answered(rid, "secret"));
  EXPECT_EQ(error_of(table.take_body("desktop-document-1", rid)), "unknown request id");
  EXPECT_EQ(std::get<std::string>(table.take_body("main", rid)), "secret");
}

TEST(FetchTable, CancellingWhileSendingDropsTheLateResponse) {
  fetch_table table;
  const auto rid = table.add("main", get("https://www.velquora.com/a"), no_scope);
  ASSERT_TRUE(std::holds_alternative<fetch_table::sending>(table.start("main", rid)));
  EXPECT_TRUE(table.cancel("main", rid)) << "the transfer must be stopped";
  EXPECT_FALSE(table.answered(rid, "late"));
  EXPECT_EQ(table.size(), 0u);
}

TEST(FetchTable, CancellingBeforeSendingNeedsNoTransferStopped) {
  fetch_table table;
  const auto rid = table.add("main", get("https://www.velquora.com/a"), no_scope);
  EXPECT_FALSE(table.cancel("main", rid));
  EXPECT_EQ(std::get<platform::error>(table.start("main", rid)).text, "unknown request id");
}

TEST(FetchTable, IdsAreNeverReused) {
  fetch_table table;
  const auto first = table.add("main", get("https://www.velquora.com/a"), no_scope);
  table.forget(first);
  EXPECT_NE(table.add("main", get("https://www.velquora.com/a"), no_scope), first);
}

}  // namespace
}  // namespace velquora::shell
