// Reading board files through the one file reader, so that every failure has
// its errno for the file error box; saving goes through the safe file writer.

#include "core/board/board_file.h"

#include <sys/stat.h>

#include <vector>

#include "core/board/board_v40.h"
#include "core/files/file_reader.h"
#include "core/files/safe_file_writer.h"

namespace kor::board {
namespace {

namespace fs = std::filesystem;

// The bytes an existing regular file holds past the record, which a save
// carries over; empty for a missing, short or special file.
Result<std::vector<std::uint8_t>> bytesPastTheRecord(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_size <= static_cast<off_t>(kFileFormSize)) {
    return std::vector<std::uint8_t>{};
  }
  Result<files::ReadableFile> old = files::openForReading(path);
  if (!old) return old.error();
  return files::readAt(
      *old, kFileFormSize,
      static_cast<std::size_t>(old->size > kFileFormSize ? old->size - kFileFormSize : 0));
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
  Result<std::vector<std::uint8_t>> bytes = files::readFilePrefix(path, kFileFormSize);
  if (!bytes) return bytes.error();
  return readBoardBytes(*bytes);
}

Result<LoadedBoard> LoadBoard(const fs::path& path) {
  Result<BoardFileContents> read = ReadBoardFile(path);
  if (!read) return read.error();
  ConvertSlopes(read->record, read->angleLayout());
  return LoadedBoard{std::move(read->record), read->fromV40};
}

Result<BoardRecord> LoadBoardFile(const fs::path& path) {
  Result<LoadedBoard> loaded = LoadBoard(path);
  if (!loaded) return loaded.error();
  return std::move(loaded->record);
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
