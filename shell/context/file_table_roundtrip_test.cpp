// The generator and the runtime table together, over the fixture dist in testdata/dist.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "brotli_file_table.hpp"
#include "script_hash.hpp"

namespace velquora::context {
namespace {

namespace fs = std::filesystem;

// Reads the fixture straight from disk, giving the tests expected contents that do not pass
// through the generator or the table.
std::map<std::string, std::string> fixture_files() {
  std::map<std::string, std::string> files;
  const fs::path root{VELQUORA_FIXTURE_DIST};
  for (const auto &item : fs::recursive_directory_iterator{root}) {
    if (!item.is_regular_file()) continue;
    // Binary mode prevents newline translation, which on some platforms would alter the bytes to
    // compare.
    std::ifstream in{item.path(), std::ios::binary};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // generic_string gives forward slashes on every platform, so "assets/a.js" below the root
    // becomes the key "/assets/a.js".
    files["/" + item.path().lexically_relative(root).generic_string()] = bytes.str();
  }
  return files;
}

TEST(EmbeddedFileTable, EveryFileDecompressesToItsOwnBytes) {
  const auto files = fixture_files();
  const auto &table = embedded_table();
  // The loop below finds files that are absent or differ; just this count reveals table entries
  // with no file behind them.
  ASSERT_EQ(table.entries().size(), files.size());
  for (const auto &[key, bytes] : files) {
    EXPECT_EQ(table.lookup(key), bytes) << key;
  }
}

// The table searches by halving, so a key out of order could be present and still not be found.
TEST(EmbeddedFileTable, KeysAreSortedAbsolutePaths) {
  const auto entries = embedded_table().entries();
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const embedded_entry &a, const embedded_entry &b) { return a.key < b.key; }));
  for (const auto &e : entries) EXPECT_TRUE(e.key.starts_with("/")) << e.key;
}

// Lookup is exact: "/" is not turned into "/index.html", letter case counts, and a key without its
// leading slash is not completed.
TEST(EmbeddedFileTable, AbsentKeysAreNotFound) {
  const auto &table = embedded_table();
  for (std::string_view key : {"", "/", "index.html", "/INDEX.HTML", "/download", "/assets/", "/zzz"}) {
    EXPECT_EQ(table.lookup(key), std::nullopt) << key;
  }
}

TEST(EmbeddedFileTable, IdenticalFilesShareOneStream) {
  const auto entries = embedded_table().entries();
  // Both keys asked for below must exist in the fixture, since the search result is dereferenced
  // directly.
  auto entry = [&](std::string_view key) {
    return *std::find_if(entries.begin(), entries.end(), [&](const embedded_entry &e) { return e.key == key; });
  };
  const auto a = entry("/assets/scene-1.png");
  const auto b = entry("/images/scene-1.png");
  EXPECT_EQ(a.offset, b.offset);
  EXPECT_EQ(a.length, b.length);

  std::set<std::size_t> offsets;
  for (const auto &e : entries) offsets.insert(e.offset);
  // One pair shares a stream, so there is one offset fewer than entries. Another duplicate file in
  // the fixture would change this count.
  EXPECT_EQ(offsets.size(), entries.size() - 1);
}

TEST(EmbeddedFileTable, HoldsOneHashPerScriptMatchingItsBytes) {
  std::multiset<std::string> expected;
  for (const auto &[key, bytes] : fixture_files()) {
    if (key.ends_with(".js") || key.ends_with(".mjs")) expected.insert(script_hash(bytes));
  }
  // Pins the number of fixture scripts, so that two empty sets cannot pass as equal; adding a
  // script means raising it.
  ASSERT_EQ(expected.size(), 2u);
  const auto hashes = embedded_table().script_hashes();
  EXPECT_EQ(std::multiset<std::string>(hashes.begin(), hashes.end()), expected);
}

// Compares addresses, not contents: both accessors must return the same object.
TEST(EmbeddedFileTable, EmbeddedFilesIsTheSameTable) {
  EXPECT_EQ(&embedded_files(), static_cast<const file_table *>(&embedded_table()));
}

}  // namespace
}  // namespace velquora::context
