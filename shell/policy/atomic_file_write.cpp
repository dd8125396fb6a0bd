#include "atomic_file_write.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velquora::policy {
namespace {

std::string os_error(int code) { return std::strerror(code); }

// A link is followed, so that saving over it replaces the content of the file it points to.
std::string resolve_target(const std::string &path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string{resolved} : path;
}

std::string temp_path_beside(const std::string &target, std::uint64_t salt) {
  auto slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? std::string{} : target.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  // Room for the suffix within the 255-byte name limit.
  if (name.size() > 200) name.resize(200);
  return folder + "." + name + "." + std::to_string(salt) + ".tmp";
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    auto written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> write_file_atomically(const std::string &path, std::span<const std::uint8_t> bytes) {
  // open() would stop at an embedded NUL and write to another path.
  if (path.find('\0') != std::string::npos) return os_error(EINVAL);
  if (path.empty()) return os_error(ENOENT);
  const std::string target = resolve_target(path);

  std::random_device seed;
  std::mt19937_64 salts{(static_cast<std::uint64_t>(seed()) << 32) ^ seed()};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = temp_path_beside(target, salts());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return os_error(errno);
  }
  if (fd < 0) return os_error(EEXIST);

  auto fail = [&](int code) {
    ::close(fd);
    ::unlink(temp.c_str());
    return os_error(code);
  };
  // Permission bits only: rewriting a file never keeps its set-user-id or set-group-id bit.
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
      ::fchmod(fd, existing.st_mode & 0777) != 0)
    return fail(errno);
  if (!write_all(fd, bytes)) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    int code = errno;
    ::unlink(temp.c_str());
    return os_error(code);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    int code = errno;
    ::unlink(temp.c_str());
    return os_error(code);
  }
  return std::nullopt;
}

}  // namespace velquora::policy
