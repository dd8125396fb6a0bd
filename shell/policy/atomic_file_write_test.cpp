/*
 * Runs write_file_atomically on real files and checks the content, the mode and what else is left
 * in the folder. The fixture gives each test a new temporary folder and removes it afterwards.
 * Expected errors are built with strerror, the function that the code under test uses. The tests
 * that change the umask, the file-size limit or a signal handler put them back before checking
 * results, because those belong to the whole process.
 */
#include "atomic_file_write.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace velquora::policy {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

std::string read_text(const fs::path &path) {
  std::ifstream file{path, std::ios::binary};
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void write_text(const fs::path &path, std::string_view text) {
  std::ofstream{path, std::ios::binary} << text;
}

// The mask 07777 keeps the set-user-id, set-group-id and sticky bits as well, so an unexpected one
// would show in the comparison.
mode_t mode_of(const fs::path &path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

class WriteFileAtomically : public testing::Test {
protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the chosen name in place of the X characters.
    char pattern[] = "/tmp/velquora-write-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_dir = pattern;
  }
  void TearDown() override {
    // Write permission is given back first: remove_all could not delete entries from a folder that
    // a test left read-only.
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(m_dir);
  }
  // Only the named files: no temporary file is left behind.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator{m_dir}) names.push_back(entry.path().filename().string());
    // A directory iterator returns names in no particular order, so they are sorted for
    // comparison.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path m_dir;
};

TEST_F(WriteFileAtomically, CreatesANewFileWithTheUmaskApplied) {
  // A known umask makes the expected mode certain: 0666 without the bits of 022 is 0644.
  auto old_mask = ::umask(022);
  auto target = m_dir / "export.csv";
  auto error = write_file_atomically(target, bytes_of("a,b\n1,2\n"));
  ::umask(old_mask);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(read_text(target), "a,b\n1,2\n");
  EXPECT_EQ(mode_of(target), 0644u);
  EXPECT_EQ(entries(), std::vector<std::string>{"export.csv"});
}

TEST_F(WriteFileAtomically, ReplacesAnExistingFileAndKeepsItsMode) {
  auto target = m_dir / "notes.md";
  // Longer than the new content, so that old bytes left at the end would be noticed.
  write_text(target, "an older and much longer content");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  std::vector<std::uint8_t> binary{0, 255, '\n', 0};
  ASSERT_FALSE(write_file_atomically(target, binary));
  // The length 4 is given because the text would otherwise end at its first NUL, which is its
  // first byte.
  EXPECT_EQ(read_text(target), std::string("\0\xff\n\0", 4));
  EXPECT_EQ(mode_of(target), 0600u);
  EXPECT_EQ(entries(), std::vector<std::string>{"notes.md"});
}

TEST_F(WriteFileAtomically, WritesAnEmptyFileForNoBytes) {
  auto target = m_dir / "empty.txt";
  write_text(target, "old");
  // With no bytes the write loop never runs, but the empty temporary file must still be renamed
  // over the old one.
  ASSERT_FALSE(write_file_atomically(target, {}));
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(WriteFileAtomically, ReplacesTheFileBehindALink) {
  auto real = m_dir / "real.txt";
  write_text(real, "old");
  fs::create_symlink(real, m_dir / "link.txt");
  ASSERT_FALSE(write_file_atomically(m_dir / "link.txt", bytes_of("new")));
  // Renaming over the link itself would have turned it into a regular file and left real.txt with
  // its old content.
  EXPECT_TRUE(fs::is_symlink(m_dir / "link.txt"));
  EXPECT_EQ(read_text(real), "new");
}

TEST_F(WriteFileAtomically, ReportsTheSystemErrorAndLeavesEverythingAsItWas) {
  EXPECT_EQ(write_file_atomically(m_dir / "missing" / "a.txt", bytes_of("x")), std::strerror(ENOENT));

  fs::create_directory(m_dir / "folder");
  // The temporary file is created and written here, and only the rename onto a folder fails. The
  // list of entries at the end shows that it was removed again.
  EXPECT_EQ(write_file_atomically(m_dir / "folder", bytes_of("x")), std::strerror(EISDIR));
  EXPECT_TRUE(fs::is_directory(m_dir / "folder"));

  // The length 3 keeps the NUL and the `b` in the path; without it the string would be just "a".
  EXPECT_EQ(write_file_atomically(std::string("a\0b", 3), bytes_of("x")), std::strerror(EINVAL));
  EXPECT_EQ(write_file_atomically("", bytes_of("x")), std::strerror(ENOENT));

  auto target = m_dir / "kept.txt";
  write_text(target, "old");
  if (::geteuid() != 0) {  // root writes into read-only folders all the same
    // The folder can be read and entered but not written, so creating the temporary file fails
    // even though kept.txt itself is writable.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(write_file_atomically(target, bytes_of("new")), std::strerror(EACCES));
    fs::permissions(m_dir, fs::perms::owner_all);
  }
  EXPECT_EQ(read_text(target), "old");
  EXPECT_EQ(entries(), (std::vector<std::string>{"folder", "kept.txt"}));
}

TEST_F(WriteFileAtomically, KeepsTheOldFileWhenTheWriteFails) {
  auto target = m_dir / "report.csv";
  write_text(target, "old");
  // A file-size limit makes the write itself fail (EFBIG) once the first bytes are out.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit also raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, write returns EFBIG instead.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  // The new content has 25 bytes, so the first write stops after 4 and the next one fails. Only
  // the soft limit is lowered, so it can be raised again afterwards.
  tight.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  auto error = write_file_atomically(target, bytes_of("a much longer new content"));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(error, std::strerror(EFBIG));
  // The 4 bytes that got out went to the temporary file, which was removed; the target was not
  // touched.
  EXPECT_EQ(read_text(target), "old");
  EXPECT_EQ(entries(), std::vector<std::string>{"report.csv"});
}

}  // namespace
}  // namespace velquora::policy
