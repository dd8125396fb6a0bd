#pragma once
// The arguments of the HTTP plug-in's commands, checked as outside input.
//
//   plugin:http|fetch              {method?, url, headers?: [[name, value]], body?: [bytes] | null,
//                                   connectTimeout?: ms (the whole request's deadline; 30 s without it)} -> rid
//   plugin:http|fetch_send         {rid} -> {status, statusText, url, headers: [[name, value]], rid}
//   plugin:http|fetch_read_body    {rid} -> base64 text (the whole body, at most 32 MiB; the request is then
//                                   forgotten)
//   plugin:http|fetch_cancel       {rid} -> null     (a pending fetch_send then fails)
//   plugin:http|fetch_cancel_body  {rid} -> null     (the body is not wanted)

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/http_client.hpp"

namespace velquora::shell {

inline constexpr std::uint64_t max_timeout_ms = 2147483647;

// The Fetch standard's forbidden request headers: what the client itself decides (Host, Content-Length, Cookie,
// Sec-*, Proxy-*, ...), and a method override naming CONNECT, TRACE or TRACK. Names compare case-insensitively.
bool is_forbidden_request_header(std::string_view name, std::string_view value);

// Method and header names must be HTTP tokens, header values free of line breaks and NUL; forbidden methods and
// headers are refused, not dropped, so the page learns why.
std::variant<platform::http_request, std::string> parse_fetch_request(const nlohmann::json &args);

std::variant<std::uint64_t, std::string> parse_request_id(const nlohmann::json &args, std::string_view command);

// What fetch_send answers.
nlohmann::json response_head(const platform::http_response &response, std::uint64_t rid);

}  // namespace velquora::shell
