/*
 * Checks the fetch argument parsers and the response JSON without any network traffic. Plain tests
 * cover accepted requests and defaults, while parameterized tables pair bad input with its exact
 * rejection text and header fields with whether they are forbidden. Header rules are tested
 * through parse_fetch_request, so the tables also cover how a refusal reaches the page. Changing
 * the wording of a rejection therefore means changing these expectations.
 */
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
  // The whole list is compared, so order and the spelling of names count as well as the values.
  EXPECT_EQ(r.headers, (platform::header_list{{"Content-Type", "application/json"}, {"X-Trace", "a b"}}));
  // 123 and 125 are the codes of the two braces: the body arrives as a list of byte values and is
  // stored as raw text.
  EXPECT_EQ(r.body, "{}");
}

TEST(FetchRequest, DefaultsToAGetWithoutBody) {
  // An explicit null body must act like an absent one, leaving the request's body unset instead of
  // holding the text "null".
  auto parsed = parse_fetch_request(json::parse(R"({"url": "https://www.velquora.com/download/releases.json", "body": null})"));
  ASSERT_TRUE(std::holds_alternative<platform::http_request>(parsed));
  const auto &r = std::get<platform::http_request>(parsed);
  EXPECT_EQ(r.method, "GET");
  EXPECT_TRUE(r.headers.empty());
  EXPECT_FALSE(r.body);
}

// The dialog options test has a type of the same name; the unnamed namespace keeps the two apart
// when both are linked into one program.
struct rejected_case {
  const char *args;
  const char *text;
};

class FetchRequestRejects : public testing::TestWithParam<rejected_case> {};

TEST_P(FetchRequestRejects, NamingTheBadArgument) {
  auto [args, text] = GetParam();
  auto parsed = parse_fetch_request(json::parse(args));
  // Must come before std::get, which throws if the arguments were accepted.
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args;
  EXPECT_EQ(std::get<std::string>(parsed), text) << args;
}

// Two cases try to smuggle line breaks, one through the method and one through a header value, and
// both fail on syntax. An empty method is refused and does not fall back to GET, which applies
// only when the key is absent or null. In the body cases 256 is one past the largest byte, and
// plain text is not accepted in place of a byte list.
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

// `forbidden` selects the expected outcome: a rejection naming the header, or an accepted request.
struct header_case {
  const char *name;
  const char *value;
  bool forbidden;
};

class ForbiddenRequestHeader : public testing::TestWithParam<header_case> {};

TEST_P(ForbiddenRequestHeader, IsRefusedNamingTheHeader) {
  auto [name, value, forbidden] = GetParam();
  // The arrays are spelled out because the JSON library turns a braced list of string-led pairs
  // into an object, which the parser would refuse for its shape before looking at the name.
  auto parsed = parse_fetch_request(json{{"url", "https://www.velquora.com/a"}, {"headers", json::array({json::array({name, value})})}});
  if (!forbidden) {
    EXPECT_TRUE(std::holds_alternative<platform::http_request>(parsed)) << name;
    return;
  }
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << name;
  // The rejection repeats the name as the page wrote it, so "host" is reported in lower case
  // although the match ignores case.
  EXPECT_EQ(std::get<std::string>(parsed),
            std::string{"invalid args `headers` for command `plugin:http|fetch`: "} + name + " is a forbidden request header");
}

// Differences in case, such as "host" and "SEC-CH-UA", must not get a header through. The override
// rows cover a forbidden method later in a list ("GET, trace") and one padded with spaces (" track
// "). Among the allowed rows, "Proxyish" and "Second" lack the hyphen of the forbidden prefixes,
// and "Hostname" shows that listed names must match in full.
INSTANTIATE_TEST_SUITE_P(FetchStandard, ForbiddenRequestHeader, testing::Values(
    header_case{"Host", "evil.test", true}, header_case{"host", "evil.test", true},
    header_case{"Connection", "close", true}, header_case{"Content-Length", "0", true},
    header_case{"Transfer-Encoding", "chunked", true}, header_case{"Upgrade", "websocket", true},
    header_case{"TE", "trailers", true}, header_case{"Keep-Alive", "timeout=5", true},
    header_case{"Trailer", "X", true}, header_case{"Cookie", "a=b", true}, header_case{"Cookie2", "a", true},
    header_case{"Set-Cookie", "a=b", true}, header_case{"Origin", "https://evil.test", true},
    header_case{"Referer", "https://evil.test/", true}, header_case{"Accept-Charset", "utf-8", true},
    header_case{"Accept-Encoding", "gzip", true}, header_case{"Access-Control-Request-Headers", "x", true},
    header_case{"Access-Control-Request-Method", "PUT", true},
    header_case{"Access-Control-Request-Private-Network", "true", true}, header_case{"Date", "x", true},
    header_case{"DNT", "1", true}, header_case{"Expect", "100-continue", true}, header_case{"Via", "x", true},
    header_case{"Proxy-Authorization", "Basic x", true}, header_case{"proxy-connection", "x", true},
    header_case{"Sec-Fetch-Site", "none", true}, header_case{"SEC-CH-UA", "x", true},
    header_case{"X-HTTP-Method-Override", "GET, trace", true}, header_case{"X-Method-Override", "CONNECT", true},
    header_case{"X-HTTP-Method", " track ", true},
    // Allowed: the page's own business.
    header_case{"X-HTTP-Method-Override", "PATCH", false}, header_case{"Authorization", "Bearer t", false},
    header_case{"Content-Type", "application/json", false}, header_case{"Accept", "*/*", false},
    header_case{"Proxyish", "x", false}, header_case{"Second", "x", false}, header_case{"Hostname", "x", false}));

TEST(FetchRequest, RefusesTheForbiddenMethods) {
  // Mixed spellings show that the comparison ignores case, while the text expected below keeps
  // each spelling unchanged.
  for (const char *method : {"CONNECT", "trace", "Track"}) {
    auto parsed = parse_fetch_request(json{{"url", "https://www.velquora.com/a"}, {"method", method}});
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << method;
    EXPECT_EQ(std::get<std::string>(parsed), std::string{"invalid args `method` for command `plugin:http|fetch`: "} +
                                                  method + " is a forbidden method");
  }
}

TEST(FetchRequest, TakesThePagesTimeoutAndDefaultsToThirtySeconds) {
  // Returns either the timeout as text or the rejection, so one string comparison can check both
  // outcomes. `args` is taken by value because the required URL is added to it.
  auto timeout_of = [](json args) {
    args["url"] = "https://www.velquora.com/a";
    auto parsed = parse_fetch_request(args);
    return std::holds_alternative<platform::http_request>(parsed)
               ? std::to_string(std::get<platform::http_request>(parsed).timeout_ms)
               : std::get<std::string>(parsed);
  };
  EXPECT_EQ(timeout_of(json::object()), "30000");
  EXPECT_EQ(timeout_of({{"connectTimeout", nullptr}}), "30000");
  // Built from a C++ int, 1500 is stored as a signed number, so this goes through the signed half
  // of the check in read_timeout.
  EXPECT_EQ(timeout_of({{"connectTimeout", 1500}}), "1500");
  EXPECT_EQ(timeout_of({{"connectTimeout", 2147483647}}), "2147483647");
  // 0 and 2147483648 lie just outside the range at either end. The others are a negative number, a
  // fraction and digits sent as a string.
  for (json bad : {json(0), json(-1), json(1.5), json("5"), json(2147483648)}) {
    EXPECT_EQ(timeout_of({{"connectTimeout", bad}}),
              "invalid args `connectTimeout` for command `plugin:http|fetch`: expected a whole number of "
              "milliseconds from 1 to 2147483647")
        << bad;
  }
}

TEST(RequestId, IsAPositiveInteger) {
  // The arguments are parsed from text on purpose: that stores 3 as unsigned, as parse_request_id
  // demands, whereas json(3) would be signed and refused.
  EXPECT_EQ(std::get<std::uint64_t>(parse_request_id(json::parse(R"({"rid": 3})"), "plugin:http|fetch_send")), 3u);
  for (const char *args : {R"({"rid": -1})", R"({"rid": 1.5})", R"({"rid": "3"})"}) {
    EXPECT_EQ(std::get<std::string>(parse_request_id(json::parse(args), "plugin:http|fetch_send")),
              "invalid args `rid` for command `plugin:http|fetch_send`: expected a request id")
        << args;
  }
  // A missing id has its own ending, and the command in the text is the one passed in, here
  // fetch_cancel.
  EXPECT_EQ(std::get<std::string>(parse_request_id(json::object(), "plugin:http|fetch_cancel")),
            "invalid args `rid` for command `plugin:http|fetch_cancel`: missing");
}

TEST(ResponseHead, KeepsRepeatedHeadersInOrder) {
  // The response has a body, but the expected JSON does not: the head carries only the status,
  // address, headers and id.
  platform::http_response r{200, "OK", "https://www.velquora.com/a", {{"Set-Cookie", "a"}, {"Set-Cookie", "b"}}, "body"};
  EXPECT_EQ(response_head(r, 9), json::parse(R"({"status": 200, "statusText": "OK", "url": "https://www.velquora.com/a",
    "headers": [["Set-Cookie", "a"], ["Set-Cookie", "b"]], "rid": 9})"));
}

}  // namespace
}  // namespace velquora::shell
