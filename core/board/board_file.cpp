// Reading and writing board files with POSIX calls, so that every failure has
// its errno for the file error box and a save can be made atomic (write a
// temporary file, fsync, rename over the target).

#include "core/board/board_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/board/board_v40.h"

namespace kor::board {
namespace {

namespace fs = std::filesystem;

Error errnoError(int errnum) {
  return fileError(fileErrorKindFromErrno(errnum), std::strerror(errnum));
}

// ENOENT is "File Not Found" when the folder is there, else the path is wrong.
Error pathError(int errnum, const fs::path& path) {
  if (errnum == ENOENT) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      return fileError(FileErrorKind::PathNotFound);
    }
  }
  return errnoError(errnum);
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : m_fd(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int get() const { return m_fd; }
  void reset(int fd) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
  }
  // Closes now and reports the error of close (a delayed write error).
  int close() {
    if (m_fd < 0) return 0;
    const int result = ::close(m_fd);
    m_fd = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int m_fd;
};

// Reads up to `size` bytes at `offset`; returns the count read or -1 (errno).
ssize_t readAt(int fd, std::uint8_t* out, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, out + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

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

// A new file beside the target, removed again unless it was renamed into place.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    m_fd.close();
    if (!m_path.empty() && !m_renamed) ::unlink(m_path.c_str());
  }

  // Creates it with mode 0666 less the umask; returns 0 or the errno.
  int create(const fs::path& target) {
    std::string stem = target.filename().string();
    if (stem.size() > 200) stem.resize(200);  // room for the prefix and suffix below NAME_MAX
    std::mt19937_64 random(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
      const fs::path candidate =
          target.parent_path() / ("." + stem + ".saving-" + std::to_string(random() % 1000000000));
      const int fd =
          ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
      if (fd >= 0) {
        m_fd.reset(fd);
        m_path = candidate;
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
  Descriptor m_fd;
  fs::path m_path;
  bool m_renamed = false;
};

// Copies the old file's bytes from `offset` to its end into `out`.
int copyTail(int in, int out, off_t offset) {
  std::vector<std::uint8_t> buffer(64 * 1024);
  for (;;) {
    const ssize_t n = readAt(in, buffer.data(), buffer.size(), offset);
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (const int err = writeAll(out, buffer.data(), static_cast<std::size_t>(n))) return err;
    offset += n;
  }
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already done
  ::close(fd);
}

}  // namespace

Result<BoardFileContents> readBoardBytes(std::span<const std::uint8_t> bytes) {
  if (hasV40Signature(bytes)) {
    return BoardFileContents{ConvertV40(decodeV40Form(bytes.first<kV40FormSize>())), true};
  }
  if (bytes.size() >= kFileFormSize) {
    BoardRecord record = decodeFileForm(bytes.first<kFileFormSize>());
    if (hasCurrentSignature(record)) return BoardFileContents{std::move(record), false};
  }
  return fileError(FileErrorKind::NotABoardFile);
}

Result<BoardFileContents> ReadBoardFile(const fs::path& path) {
  if (path.empty()) return fileError(FileErrorKind::IllegalName);
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) return pathError(errno, path);
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return errnoError(errno);
  if (!S_ISREG(st.st_mode)) return fileError(FileErrorKind::AccessMode);

  std::array<std::uint8_t, kFileFormSize> bytes{};
  const ssize_t n = readAt(file.get(), bytes.data(), bytes.size(), 0);
  if (n < 0) return errnoError(errno);
  return readBoardBytes(std::span(bytes).first(static_cast<std::size_t>(n)));
}

Result<BoardRecord> LoadBoardFile(const fs::path& path) {
  Result<BoardFileContents> read = ReadBoardFile(path);
  if (!read) return read.error();
  ConvertSlopes(read->record, read->angleLayout());
  return std::move(read->record);
}

Status WriteBoardFile(const fs::path& path, const BoardRecord& record) {
  if (path.empty() || !path.has_filename()) return fileError(FileErrorKind::IllegalName);

  // Through a symbolic link the file it names is replaced, not the link.
  fs::path target = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::error_code ec;
    fs::path resolved = fs::canonical(path, ec);
    if (!ec) target = std::move(resolved);
  }

  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return pathError(errno, target);
  if (!exists) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    struct stat folderStat {};
    if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) {
      return fileError(FileErrorKind::PathNotFound);
    }
  } else if (!S_ISREG(st.st_mode) || readOnly(target, st)) {
    return fileError(FileErrorKind::AccessMode);
  }

  // The old file's bytes past the record are carried over.
  Descriptor old;
  if (exists && st.st_size > static_cast<off_t>(kFileFormSize)) {
    old.reset(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (old.get() < 0) return errnoError(errno);
  }

  TemporaryFile temp;
  if (const int err = temp.create(target)) return pathError(err, target);
  const FileForm bytes = encodeFileForm(record);
  if (const int err = writeAll(temp.fd(), bytes.data(), bytes.size())) return errnoError(err);
  if (old.get() >= 0) {
    if (const int err = copyTail(old.get(), temp.fd(), kFileFormSize)) return errnoError(err);
  }
  if (exists) {
    if (::fchmod(temp.fd(), st.st_mode & 07777) != 0) return errnoError(errno);
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
      // Keeps the owner where this process may (as the superuser); else the
      // file becomes this user's, as a new file would.
      [[maybe_unused]] const int ignored = ::fchown(temp.fd(), st.st_uid, st.st_gid);
    }
  }
  if (::fsync(temp.fd()) != 0) return errnoError(errno);
  if (const int err = temp.close()) return errnoError(err);
  if (const int err = temp.renameTo(target)) return errnoError(err);
  syncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
  return Ok{};
}

bool isReadOnlyFile(const fs::path& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return readOnly(path, st);
}

Status setReadOnlyFile(const fs::path& path, bool makeReadOnly) {
  if (path.empty()) return fileError(FileErrorKind::IllegalName);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return pathError(errno, path);
  const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
  const mode_t mode =
      makeReadOnly ? (st.st_mode & 07777 & ~writeBits) : ((st.st_mode & 07777) | S_IWUSR);
  if (::chmod(path.c_str(), mode) != 0) return errnoError(errno);
  return Ok{};
}

}  // namespace kor::board
