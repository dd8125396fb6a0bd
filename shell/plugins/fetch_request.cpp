#include "fetch_request.hpp"

#include <algorithm>
#include <string_view>

#include "plugins/plugin_args.hpp"
#include "policy/command_args.hpp"

namespace velquora::shell {

namespace {

constexpr std::string_view fetch_command = "plugin:http|fetch";

bool is_token(std::string_view s) {
  constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
  return !s.empty() && std::all_of(s.begin(), s.end(), [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           extra.find(c) != std::string_view::npos;
  });
}

bool is_header_value(std::string_view s) {
  return s.find_first_of(std::string_view{"\r\n\0", 3}) == std::string_view::npos;
}

platform::header_list read_headers(arg_reader &reader) {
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
    if (!is_token(name) || !is_header_value(value)) {
      reader.reject("headers", "a header name or value is not valid HTTP");
      return {};
    }
    headers.emplace_back(std::move(name), std::move(value));
  }
  return headers;
}

}  // namespace

std::variant<platform::http_request, std::string> parse_fetch_request(const nlohmann::json &args) {
  arg_reader reader{args, fetch_command};
  platform::http_request request;
  request.method = reader.optional_string("method").value_or("GET");
  if (!reader.error() && !is_token(request.method)) reader.reject("method", "expected an HTTP method");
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
  if (reader.error()) return *reader.error();
  return request;
}

std::variant<std::uint64_t, std::string> parse_request_id(const nlohmann::json &args, std::string_view command) {
  arg_reader reader{args, command};
  const auto *rid = reader.optional("rid");
  if (!rid) reader.reject("rid", "missing");
  if (rid && !rid->is_number_unsigned()) reader.reject("rid", "expected a request id");
  if (reader.error()) return *reader.error();
  return rid->get<std::uint64_t>();
}

nlohmann::json response_head(const platform::http_response &response, std::uint64_t rid) {
  nlohmann::json headers = nlohmann::json::array();
  for (const auto &[name, value] : response.headers) headers.push_back({name, value});
  return {{"status", response.status}, {"statusText", response.status_text}, {"url", response.url},
          {"headers", headers},        {"rid", rid}};
}

}  // namespace velquora::shell
