#pragma once
// Reading an address's query as form-encoded pairs.

#include <string_view>

#include "context/url.hpp"

namespace velquora::policy {

// True when one pair's decoded key equals `key` exactly (case-sensitive); values are not looked at.
// Pairs split at "&", each at its first "="; "+" reads as a space; percent escapes are decoded.
bool has_query_key(const context::url &address, std::string_view key);

}  // namespace velquora::policy
