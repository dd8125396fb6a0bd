/*
 * Numbers and labels document windows, wraps their HTML in a script assignment and filters their
 * navigation by host. The counter is the only state kept between calls.
 */
#include "document_window.hpp"

#include <atomic>

#include <nlohmann/json.hpp>

#include "hosts.hpp"
#include "context/url.hpp"

namespace velquora::policy {

std::uint64_t next_document_number() {
  static std::atomic<std::uint64_t> counter{1};
  // fetch_add returns the value before the increment, so the first caller gets 1 and no two
  // threads get the same number.
  return counter.fetch_add(1, std::memory_order_seq_cst);
}

std::string document_label(std::uint64_t number) {
  return std::string{document_label_prefix} + std::to_string(number);
}

bool is_document_label(std::string_view label) { return label.starts_with(document_label_prefix); }

std::string document_payload_script(std::string_view html, bool auto_print) {
  nlohmann::json payload = {{"autoPrint", auto_print}, {"html", std::string{html}}};
  // Under its default strict handler, dump would throw on invalid UTF-8.
  return "window.__VELQUORA_DOCUMENT__ = " +
         payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ";";
}

bool document_navigation_allowed(std::string_view address) {
  auto parsed = context::parse_url(address);
  if (!parsed || !parsed->host || parsed->host->empty()) return false;
  // Only the host is compared; scheme and port play no part here.
  return *parsed->host == loopback_host || *parsed->host == asset_host;
}

}  // namespace velquora::policy
