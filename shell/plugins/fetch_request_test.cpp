#include "fetch_request.hpp"

#include <gtest/gtest.h>

namespace velquora::shell {
namespace {

using nlohmann::json;

TEST(FetchRequest, TakesMethodAddressHeadersAndBody) {
  auto parsed = parse_fetch_request(json::parse(R"({
    "method": "POST", "url": "https://www.velquora.com/api/x",
    "headers": [["Content-Type", "application/json"], ["X-Trace", "a b"]], "body": [123, 125]})"));
  ASSERT_TRUE(std::holds_alternative<platform::http_request>(parsed)) << std::get<std::string>(parsed);
  const auto &r = std::get<platform::http_request>(parsed);
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url, "https://www.velquora.com/api/x");
  EXPECT_EQ(r.headers, (platform::header_list{{"Content-Type", "application/json"}, {"X-Trace", "a b"}}));
  EXPECT_EQ(r.body, "{}");
}

TEST(FetchRequest, DefaultsToAGetWithoutBody) {
  auto parsed = parse_fetch_request(json::parse(R"({"url": "https://www.velquora.com/download/releases.json", "body": null})"));
  ASSERT_TRUE(std::holds_alternative<platform::http_request>(parsed));
  const auto &r = std::get<platform::http_request>(parsed);
  EXPECT_EQ(r.method, "GET");
  EXPECT_TRUE(r.headers.empty());
  EXPECT_FALSE(r.body);
}

struct rejected_case {
  const char *args;
  const char *text;
};

class FetchRequestRejects : public testing::TestWithParam<rejected_case> {};

TEST_P(FetchRequestRejects, NamingTheBadArgument) {
  auto [args, text] = GetParam();
  auto parsed = parse_fetch_request(json::parse(args));
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args;
  EXPECT_EQ(std::get<std::string>(parsed), text) << args;
}

INSTANTIATE_TEST_SUITE_P(Args, FetchRequestRejects, testing::Values(
    rejected_case{R"({})", "invalid args `url` for command `plugin:http|fetch`: missing"},
    rejected_case{R"({"url": 7})", "invalid args `url` for command `plugin:http|fetch`: expected a string"},
    rejected_case{R"({"url": "https://a/", "method": "GET /x HTTP/1.1\r\nHost: b"})",
                  "invalid args `method` for command `plugin:http|fetch`: expected an HTTP method"},
    rejected_case{R"({"url": "https://a/", "method": ""})",
                  "invalid args `method` for command `plugin:http|fetch`: expected an HTTP method"},
    rejected_case{R"({"url": "https://a/", "headers": {"a": "b"}})",
                  "invalid args `headers` for command `plugin:http|fetch`: expected a list of [name, value] pairs of text"},
    rejected_case{R"({"url": "https://a/", "headers": [["a"]]})",
                  "invalid args `headers` for command `plugin:http|fetch`: expected a list of [name, value] pairs of text"},
    rejected_case{R"({"url": "https://a/", "headers": [["X-A", "b\r\nSet-Cookie: c"]]})",
                  "invalid args `headers` for command `plugin:http|fetch`: a header name or value is not valid HTTP"},
    rejected_case{R"({"url": "https://a/", "headers": [["X A", "b"]]})",
                  "invalid args `headers` for command `plugin:http|fetch`: a header name or value is not valid HTTP"},
    rejected_case{R"({"url": "https://a/", "body": [1, 256]})",
                  "invalid args `body` for command `plugin:http|fetch`: expected an array of integers from 0 to 255"},
    rejected_case{R"({"url": "https://a/", "body": "text"})",
                  "invalid args `body` for command `plugin:http|fetch`: expected an array of integers from 0 to 255"}));

TEST(RequestId, IsAPositiveInteger) {
  EXPECT_EQ(std::get<std::uint64_t>(parse_request_id(json::parse(R"({"rid": 3})"), "plugin:http|fetch_send")), 3u);
  for (const char *args : {R"({"rid": -1})", R"({"rid": 1.5})", R"({"rid": "3"})"}) {
    EXPECT_EQ(std::get<std::string>(parse_request_id(json::parse(args), "plugin:http|fetch_send")),
              "invalid args `rid` for command `plugin:http|fetch_send`: expected a request id")
        << args;
  }
  EXPECT_EQ(std::get<std::string>(parse_request_id(json::object(), "plugin:http|fetch_cancel")),
            "invalid args `rid` for command `plugin:http|fetch_cancel`: missing");
}

TEST(ResponseHead, KeepsRepeatedHeadersInOrder) {
  platform::http_response r{200, "OK", "https://www.velquora.com/a", {{"Set-Cookie", "a"}, {"Set-Cookie", "b"}}, "body"};
  EXPECT_EQ(response_head(r, 9), json::parse(R"({"status": 200, "statusText": "OK", "url": "https://www.velquora.com/a",
    "headers": [["Set-Cookie", "a"], ["Set-Cookie", "b"]], "rid": 9})"));
}

}  // namespace
}  // namespace velquora::shell
