// POSIX calls rather than streams, so that every failure has its errno for the
// file error box and the data is on the disk before the rename makes it the
// target.

#include "core/files/safe_file_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <random>
#include <string>
#include <system_error>

#include "core/files/file_descriptor.h"
#include "core/files/file_error.h"

namespace kor::files {
namespace {

namespace fs = std::filesystem;

// Writes all bytes; returns 0 or the errno.
int writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

bool readOnly(const fs::path& path, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

fs::path folderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The start of the names of a target's temporary files: "." + its name (cut
// to leave room below NAME_MAX) + ".saving-", then digits.
std::string temporaryPrefix(const fs::path& target) {
  std::string stem = target.filename().string();
  if (stem.size() > 200) stem.resize(200);
  return "." + stem + ".saving-";
}

// A temporary file younger than this may belong to a save that has created
// it and not yet locked it.
constexpr std::time_t kStaleAfterSeconds = 10;

// Removes the temporary files of earlier saves of `target` that were killed
// before they could remove their own: a save holds a lock on its temporary
// file for as long as it runs, so one that nobody locks (and that is not
// brand new) belongs to no live process. Best effort: what cannot be
// removed stays.
void removeStaleTemporaries(const fs::path& target) {
  const std::string prefix = temporaryPrefix(target);
  std::error_code ec;
  fs::directory_iterator entries(folderOf(target), ec);
  if (ec) return;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) {
      continue;
    }
    FileDescriptor fd(
        ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    struct stat opened {
    }, named{};
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        ::lstat(entry.path().c_str(), &named) != 0 || named.st_ino != opened.st_ino ||
        named.st_dev != opened.st_dev ||
        std::time(nullptr) - opened.st_mtime < kStaleAfterSeconds) {
      continue;
    }
    ::unlink(entry.path().c_str());
  }
}

// The file a path names once every symbolic link on its end is followed,
// whether or not that file exists yet: a save through a link that points at
// a missing file creates the file, never replaces the link.
Result<fs::path> followLinks(const fs::path& path) {
  fs::path current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::error_code ec;
    const fs::path next = fs::read_symlink(current, ec);
    if (ec) return fileErrorFromErrno(ec.value(), current);
    current = next.is_absolute() ? next : folderOf(current) / next;
  }
  return fileErrorFromErrno(ELOOP);
}

// A new hidden file beside the target, removed again unless it was renamed
// into place. It is locked from its creation until it is renamed or removed,
// which tells later saves that it is not a killed save's leftover.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    m_fd.close();
    if (!m_path.empty() && !m_renamed) ::unlink(m_path.c_str());
    m_lock.close();
  }

  // Creates it with mode 0666 less the umask; returns 0 or the errno.
  int create(const fs::path& target) {
    const std::string prefix = temporaryPrefix(target);
    std::mt19937_64 random(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
      const fs::path candidate =
          folderOf(target) / (prefix + std::to_string(random() % 1000000000));
      const int fd =
          ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
      if (fd >= 0) {
        m_fd.reset(fd);
        m_path = candidate;
        // The lock lives on a second descriptor of the same open file, so
        // that closing the first (which reports a late write error) keeps
        // it until the rename. A file system without locks still saves.
        (void)::flock(fd, LOCK_EX | LOCK_NB);
        m_lock.reset(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }
  int fd() const { return m_fd.get(); }
  int close() { return m_fd.close(); }
  int renameTo(const fs::path& target) {
    if (::rename(m_path.c_str(), target.c_str()) != 0) return errno;
    m_renamed = true;
    return 0;
  }

 private:
  FileDescriptor m_fd;
  FileDescriptor m_lock;
  fs::path m_path;
  bool m_renamed = false;
};

void syncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return;
  // Best effort: the rename is done, and a folder that cannot be synced
  // still holds the new file.
  (void)::fsync(fd.get());
}

}  // namespace

Status writeFileSafely(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (path.empty() || !path.has_filename()) return fileError(FileErrorKind::IllegalName);

  // Through a symbolic link the file it names is replaced, not the link.
  Result<fs::path> followed = followLinks(path);
  if (!followed) return followed.error();
  const fs::path target = std::move(*followed);
  if (!target.has_filename()) return fileError(FileErrorKind::IllegalName);
  struct stat st {};

  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return fileErrorFromErrno(errno, target);
  if (!exists) {
    struct stat folderStat {};
    if (::stat(folderOf(target).c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) {
      return fileError(FileErrorKind::PathNotFound);
    }
  } else if (!S_ISREG(st.st_mode) || readOnly(target, st)) {
    return fileError(FileErrorKind::AccessMode);
  }

  removeStaleTemporaries(target);
  TemporaryFile temp;
  if (const int err = temp.create(target)) return fileErrorFromErrno(err, target);
  if (const int err = writeAll(temp.fd(), bytes.data(), bytes.size())) {
    return fileErrorFromErrno(err);
  }
  if (exists) {
    if (::fchmod(temp.fd(), st.st_mode & 07777) != 0) return fileErrorFromErrno(errno);
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
      // Keeps the owner where this process may (as the superuser); else the
      // file becomes this user's, as a new file would.
      (void)::fchown(temp.fd(), st.st_uid, st.st_gid);
    }
  }
  if (::fsync(temp.fd()) != 0) return fileErrorFromErrno(errno);
  if (const int err = temp.close()) return fileErrorFromErrno(err);
  if (const int err = temp.renameTo(target)) return fileErrorFromErrno(err);
  syncFolder(folderOf(target));
  return Ok{};
}

Status writeFileSafely(const fs::path& path, std::string_view text) {
  return writeFileSafely(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool isReadOnlyFile(const fs::path& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return readOnly(path, st);
}

Status setReadOnlyFile(const fs::path& path, bool makeReadOnly) {
  if (path.empty()) return fileError(FileErrorKind::IllegalName);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return fileErrorFromErrno(errno, path);
  const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
  const mode_t mode =
      makeReadOnly ? (st.st_mode & 07777 & ~writeBits) : ((st.st_mode & 07777) | S_IWUSR);
  if (::chmod(path.c_str(), mode) != 0) return fileErrorFromErrno(errno);
  return Ok{};
}

}  // namespace kor::files
