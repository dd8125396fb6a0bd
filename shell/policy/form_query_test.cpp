#include "form_query.hpp"

#include <gtest/gtest.h>

namespace velquora::policy {
namespace {

struct key_case {
  std::string_view address;
  std::string_view key;
  bool found;
};

class HasQueryKey : public testing::TestWithParam<key_case> {};

TEST_P(HasQueryKey, FindsDecodedKeys) {
  auto [address, key, found] = GetParam();
  auto parsed = context::parse_url(address);
  ASSERT_TRUE(parsed) << address;
  EXPECT_EQ(has_query_key(*parsed, key), found) << address << " key " << key;
}

INSTANTIATE_TEST_SUITE_P(Queries, HasQueryKey, testing::Values(
    key_case{"https://h.example/p?from=wechat", "from", true},
    key_case{"https://h.example/p?code=1&from", "from", true},        // no "=" counts
    key_case{"https://h.example/p?from=", "from", true},              // empty value counts
    key_case{"https://h.example/p?&&from=1&", "from", true},          // empty pairs skipped
    key_case{"https://h.example/p?%66rom=1", "from", true},           // percent escape in the key
    key_case{"https://h.example/p?temp%5Ftoken=1", "temp_token", true},
    key_case{"https://h.example/p?a+b=1", "a b", true},               // "+" is a space
    key_case{"https://h.example/p?a%2Bb=1", "a+b", true},             // an escaped "+" stays a "+"
    key_case{"https://h.example/p?a=from", "from", false},            // values are not keys
    key_case{"https://h.example/p?x=1=from", "from", false},          // split at the first "="
    key_case{"https://h.example/p?From=1", "from", false},            // case-sensitive
    key_case{"https://h.example/p?fromx=1", "from", false},
    key_case{"https://h.example/p?%zzfrom=1", "%zzfrom", true},       // a broken escape stays as written
    key_case{"https://h.example/p?", "from", false},
    key_case{"https://h.example/p", "from", false},
    key_case{"https://h.example/p#from", "from", false}));            // a fragment is no query

}  // namespace
}  // namespace velquora::policy
