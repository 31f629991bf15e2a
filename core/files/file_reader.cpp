// POSIX calls rather than streams: a stream cannot open without blocking, and
// every failure should carry its errno to the file error box.

#include "core/files/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/files/file_error.h"

namespace kor::files {
namespace {

// A read that would block (a device opened without waiting) is refused as
// the access error rather than "any other error", which shows no box.
Error readError(int errnum) {
  if (errnum == EAGAIN || errnum == EWOULDBLOCK) return fileError(FileErrorKind::AccessMode);
  return fileErrorFromErrno(errnum);
}

// Appends up to `size` bytes read at `offset`; returns 0 or the errno.
int readInto(int fd, std::vector<std::uint8_t>& out, std::uintmax_t offset, std::size_t size) {
  const std::size_t start = out.size();
  out.resize(start + size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n =
        ::pread(fd, out.data() + start + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.resize(start + done);
      return errno;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  out.resize(start + done);
  return 0;
}

}  // namespace

Result<ReadableFile> openForReading(const std::filesystem::path& path) {
  if (path.empty()) return fileError(FileErrorKind::IllegalName);
  ReadableFile file;
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  file.fd.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.fd.get() < 0) return fileErrorFromErrno(errno, path);
  struct stat st {};
  if (::fstat(file.fd.get(), &st) != 0) return fileErrorFromErrno(errno);
  if (!S_ISREG(st.st_mode)) return fileError(FileErrorKind::AccessMode);
  file.size = static_cast<std::uintmax_t>(st.st_size);
  return file;
}

Result<std::vector<std::uint8_t>> readAt(const ReadableFile& file, std::uintmax_t offset,
                                         std::size_t size) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(
      std::min<std::uintmax_t>(size, file.size > offset ? file.size - offset : 0)));
  if (const int err = readInto(file.fd.get(), bytes, offset, size)) return readError(err);
  return bytes;
}

Result<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                std::uintmax_t maxBytes, const Error& tooLarge) {
  Result<ReadableFile> file = openForReading(path);
  if (!file) return file.error();
  if (file->size > maxBytes) return tooLarge;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(file->size));
  // Reads on past the size it said, in pieces, until the file ends or
  // holds more than the limit.
  constexpr std::size_t kPiece = 64 * 1024;
  for (;;) {
    const std::size_t before = bytes.size();
    const std::size_t want = static_cast<std::size_t>(std::min<std::uintmax_t>(
        std::max<std::uintmax_t>(file->size, before) - before + kPiece, maxBytes - before + 1));
    if (const int err = readInto(file->fd.get(), bytes, before, want)) return readError(err);
    if (bytes.size() > maxBytes) return tooLarge;
    if (bytes.size() < before + want) return bytes;
  }
}

Result<std::vector<std::uint8_t>> readFilePrefix(const std::filesystem::path& path,
                                                 std::size_t size) {
  Result<ReadableFile> file = openForReading(path);
  if (!file) return file.error();
  return readAt(*file, 0, size);
}

}  // namespace kor::files
