/*
 * Turns the JSON arguments of the HTTP commands into typed values, and a response into the JSON
 * its page receives. One arg_reader per call records rejections; the parsers look at it before
 * returning, so a partly filled request is not handed out. Requests are checked for HTTP syntax as
 * well as for methods and headers that the page may not set. URLs are only required to be strings
 * here.
 */
#include "fetch_request.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "policy/arg_reader.hpp"
#include "policy/command_args.hpp"

namespace velquora::shell {

namespace {

constexpr std::string_view fetch_command = "plugin:http|fetch";

// Allows the characters of an HTTP token. Spaces, colons and control characters fall outside the
// set, so a method such as "GET /x" cannot carry extra text into the request line. Empty text is
// refused too.
bool is_token(std::string_view s) {
  constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
  return !s.empty() && std::all_of(s.begin(), s.end(), [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           extra.find(c) != std::string_view::npos;
  });
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
    // std::tolower is undefined for negative values other than EOF, and a plain char above 127 may
    // be negative, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

bool istarts_with(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && iequals(s.substr(0, prefix.size()), prefix);
}

// The Fetch standard's forbidden methods.
bool is_forbidden_method(std::string_view method) {
  return iequals(method, "CONNECT") || iequals(method, "TRACE") || iequals(method, "TRACK");
}

// A method override naming a forbidden method, in a comma-separated list as the Fetch standard reads it.
bool overrides_to_forbidden_method(std::string_view value) {
  while (!value.empty()) {
    // Without a comma, find gives npos and the minimum becomes the full length, so the rest of the
    // text is the last item. "GET, trace" yields "GET", then " trace", which is trimmed to "trace"
    // and matches.
    const auto comma = std::min(value.find(','), value.size());
    auto item = value.substr(0, comma);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (is_forbidden_method(item)) return true;
    // For the last item comma + 1 would exceed the size, and removing more than the view holds is
    // undefined.
    value.remove_prefix(std::min(comma + 1, value.size()));
  }
  return false;
}

bool is_header_value(std::string_view s) {
  // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
  // would end before it.
  return s.find_first_of(std::string_view{"\r\n\0", 3}) == std::string_view::npos;
}

// Gives an empty list both for absent headers and after a rejection, so the caller must consult
// the reader's error to tell them apart.
platform::header_list read_headers(policy::arg_reader &reader) {
  platform::header_list headers;
  const auto *list = reader.optional("headers");
  if (!list) return headers;
  constexpr std::string_view shape = "expected a list of [name, value] pairs of text";
  if (!list->is_array()) {
    reader.reject("headers", shape);
    return {};
  }
  for (const auto &pair : *list) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      reader.reject("headers", shape);
      return {};
    }
    auto name = pair[0].get<std::string>();
    auto value = pair[1].get<std::string>();
    // Syntax is checked before the forbidden names, so the name quoted in the next rejection is
    // known to be a plain token.
    if (!is_token(name) || !is_header_value(value)) {
      reader.reject("headers", "a header name or value is not valid HTTP");
      return {};
    }
    if (is_forbidden_request_header(name, value)) {
      reader.reject("headers", name + " is a forbidden request header");
      return {};
    }
    headers.emplace_back(std::move(name), std::move(value));
  }
  return headers;
}

std::optional<unsigned> read_timeout(policy::arg_reader &reader) {
  const auto *value = reader.optional("connectTimeout");
  if (!value) return std::nullopt;
  // The JSON library stores a non-negative number parsed from text as unsigned, but one built from
  // a C++ int as signed, so both kinds are accepted. A fraction such as 1.5 is neither.
  const bool whole = value->is_number_unsigned() || (value->is_number_integer() && value->get<std::int64_t>() > 0);
  // `whole` must be tested first, since reading a string as an integer would throw.
  if (!whole || value->get<std::uint64_t>() == 0 || value->get<std::uint64_t>() > max_timeout_ms) {
    reader.reject("connectTimeout", "expected a whole number of milliseconds from 1 to 2147483647");
    return std::nullopt;
  }
  return static_cast<unsigned>(value->get<std::uint64_t>());
}

}  // namespace

bool is_forbidden_request_header(std::string_view name, std::string_view value) {
  static constexpr std::string_view names[] = {
      "Accept-Charset", "Accept-Encoding", "Access-Control-Request-Headers", "Access-Control-Request-Method",
      "Access-Control-Request-Private-Network", "Connection", "Content-Length", "Cookie", "Cookie2", "Date", "DNT",
      "Expect", "Host", "Keep-Alive", "Origin", "Referer", "Set-Cookie", "TE", "Trailer", "Transfer-Encoding",
      "Upgrade", "Via"};
  for (auto forbidden : names) {
    if (iequals(name, forbidden)) return true;
  }
  // The hyphen is part of the prefix: "Sec-Fetch-Site" is refused while "Second" passes.
  if (istarts_with(name, "Proxy-") || istarts_with(name, "Sec-")) return true;
  // For these three names the value decides: "PATCH" is allowed, "GET, trace" is not.
  const bool method_override =
      iequals(name, "X-HTTP-Method") || iequals(name, "X-HTTP-Method-Override") || iequals(name, "X-Method-Override");
  return method_override && overrides_to_forbidden_method(value);
}

std::variant<platform::http_request, std::string> parse_fetch_request(const nlohmann::json &args) {
  policy::arg_reader reader{args, fetch_command};
  platform::http_request request;
  request.method = reader.optional_string("method").value_or("GET");
  // Both method checks run only while no error is recorded, so a malformed method gets the syntax
  // text and is not also tested as a forbidden one.
  if (!reader.error() && !is_token(request.method)) reader.reject("method", "expected an HTTP method");
  if (!reader.error() && is_forbidden_method(request.method)) reader.reject("method", request.method + " is a forbidden method");
  request.url = reader.required_string("url");
  request.headers = read_headers(reader);
  if (const auto *body = reader.optional("body")) {
    auto bytes = policy::byte_array(*body);
    if (!bytes) {
      reader.reject("body", "expected an array of integers from 0 to 255");
    } else {
      request.body = std::string(bytes->begin(), bytes->end());
    }
  }
  // Without a timeout from the page, the request keeps the default that http_request sets for
  // itself.
  if (auto timeout = read_timeout(reader)) request.timeout_ms = *timeout;
  if (reader.error()) return *reader.error();
  return request;
}

std::variant<std::uint64_t, std::string> parse_request_id(const nlohmann::json &args, std::string_view command) {
  policy::arg_reader reader{args, command};
  const auto *rid = reader.required("rid");
  // A null `rid` means the key was missing. The dereference at the end relies on required() having
  // recorded an error in that case.
  if (rid && !rid->is_number_unsigned()) reader.reject("rid", "expected a request id");
  if (reader.error()) return *reader.error();
  return rid->get<std::uint64_t>();
}

nlohmann::json response_head(const platform::http_response &response, std::uint64_t rid) {
  nlohmann::json headers = nlohmann::json::array();
  // Headers go out as an array of pairs, because an object would keep just one value for a
  // repeated name such as Set-Cookie.
  for (const auto &[name, value] : response.headers) headers.push_back({name, value});
  return {{"status", response.status}, {"statusText", response.status_text}, {"url", response.url},
          {"headers", headers},        {"rid", rid}};
}

}  // namespace velquora::shell
