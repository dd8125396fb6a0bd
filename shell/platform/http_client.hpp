#pragma once
// HTTP requests for page script over libsoup: TLS verified, no cookie jar, redirects followed by hand so that
// every hop passes the same gate as the first address. Each request has a deadline and a body size cap.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "error.hpp"

namespace velquora::platform {

using header_list = std::vector<std::pair<std::string, std::string>>;

struct http_request {
  std::string method{"GET"};
  std::string url;
  header_list headers;
  std::optional<std::string> body;
  // From the start of the send to the last byte of the body, redirects included.
  unsigned timeout_ms{30'000};
};

struct http_response {
  int status{};
  std::string status_text;
  std::string url;  // after redirects
  header_list headers;
  std::string body;
};

// The address to request for `url`, or nothing to refuse it. Asked for the first address and every redirect.
using url_gate = std::function<std::optional<std::string>(const std::string &url)>;

class http_client {
public:
  static constexpr std::size_t default_max_body = 32u << 20;

  explicit http_client(std::size_t max_body = default_max_body);
  ~http_client();
  http_client(const http_client &) = delete;
  http_client &operator=(const http_client &) = delete;

  // Sends the request and reads the whole body; `done` runs on the main thread, exactly once. A body past the
  // cap fails with "response body is larger than 32 MiB", a missed deadline with "request timed out after …".
  void send(std::uint64_t id, http_request request, url_gate gate, std::function<void(result<http_response>)> done);
  // The pending send of `id` then fails with "request cancelled".
  void cancel(std::uint64_t id);

  static constexpr int max_redirects = 20;

  struct impl;  // toolkit state, in the source

private:
  std::shared_ptr<impl> m_impl;
};

}  // namespace velquora::platform
