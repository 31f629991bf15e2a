// Reading board files with POSIX calls, so that every failure has its errno
// for the file error box; saving goes through the safe file writer.

#include "core/board/board_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/board/board_v40.h"
#include "core/files/file_descriptor.h"
#include "core/files/safe_file_writer.h"

namespace kor::board {
namespace {

namespace fs = std::filesystem;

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

// The bytes an existing regular file holds past the record, which a save
// carries over; empty for a missing, short or special file.
Result<std::vector<std::uint8_t>> bytesPastTheRecord(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_size <= static_cast<off_t>(kFileFormSize)) {
    return std::vector<std::uint8_t>{};
  }
  files::FileDescriptor old(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (old.get() < 0) return fileErrorFromErrno(errno);
  std::vector<std::uint8_t> tail(static_cast<std::size_t>(st.st_size) - kFileFormSize);
  const ssize_t n = readAt(old.get(), tail.data(), tail.size(), kFileFormSize);
  if (n < 0) return fileErrorFromErrno(errno);
  tail.resize(static_cast<std::size_t>(n));
  return tail;
}

}  // namespace

Result<BoardFileContents> readBoardBytes(std::span<const std::uint8_t> bytes) {
  if (hasV40Signature(bytes)) {
    // The signature sits 4 bytes before the record's end: a file cut there
    // holds the signature but not the whole record.
    if (bytes.size() < kV40FormSize) return fileError(FileErrorKind::NotABoardFile);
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
  files::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) return fileErrorFromErrno(errno, path);
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return fileErrorFromErrno(errno);
  if (!S_ISREG(st.st_mode)) return fileError(FileErrorKind::AccessMode);

  std::array<std::uint8_t, kFileFormSize> bytes{};
  const ssize_t n = readAt(file.get(), bytes.data(), bytes.size(), 0);
  if (n < 0) return fileErrorFromErrno(errno);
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
  Result<std::vector<std::uint8_t>> tail = bytesPastTheRecord(path);
  if (!tail) return tail.error();
  const FileForm form = encodeFileForm(record);
  std::vector<std::uint8_t> bytes(form.begin(), form.end());
  bytes.insert(bytes.end(), tail->begin(), tail->end());
  return files::writeFileSafely(path, bytes);
}

}  // namespace kor::board
