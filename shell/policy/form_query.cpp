#include "form_query.hpp"

#include <algorithm>
#include <string>

#include "context/percent_decode.hpp"

namespace velquora::policy {
namespace {

// "+" is a space in form encoding; a "%2B" stays a plus, so spaces come first.
std::string form_decode(std::string_view text) {
  std::string spaced{text};
  std::replace(spaced.begin(), spaced.end(), '+', ' ');
  return context::percent_decode(spaced);
}

}  // namespace

bool has_query_key(const context::url &address, std::string_view key) {
  if (!address.query) return false;
  const std::string_view query = *address.query;
  for (std::size_t start = 0; start <= query.size();) {
    auto end = std::min(query.find('&', start), query.size());
    auto pair = query.substr(start, end - start);
    if (!pair.empty() && form_decode(pair.substr(0, pair.find('='))) == key) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace velquora::policy
