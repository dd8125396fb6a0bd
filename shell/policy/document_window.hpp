#pragma once
// Rules for document windows: their labels, the payload handed to their page, and where they may navigate.

#include <cstdint>
#include <string>
#include <string_view>

namespace velquora::policy {

inline constexpr std::string_view document_label_prefix = "desktop-document-";

// Takes the next number of the process-wide document counter (1, 2, ...); numbers are never reused.
std::uint64_t next_document_number();

std::string document_label(std::uint64_t number);
bool is_document_label(std::string_view label);

// `window.__VELQUORA_DOCUMENT__ = {"autoPrint":...,"html":"..."};` in compact JSON with sorted keys.
// Bytes of `html` that are not valid UTF-8 become U+FFFD; never throws.
std::string document_payload_script(std::string_view html, bool auto_print);

// True only for an address whose host is the loopback host name or the asset host (hosts.hpp).
bool document_navigation_allowed(std::string_view address);

}  // namespace velquora::policy
