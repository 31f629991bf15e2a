/*
 * Carries out the file manager's work on single board files: saving their two texts, copying,
 * deleting, locking, and building the designer's command line. Nothing is kept between calls;
 * failures come back as values, which fileErrorText puts into words. The read-only attribute is
 * the lock: toggleLock flips it on disk, and saving and deleting check it first.
 */
#include "core/manager/file_operations.h"

#include <cerrno>

#include "core/board/board_file.h"
#include "core/files/file_error.h"
#include "core/files/file_reader.h"
#include "core/files/safe_file_writer.h"

namespace kor::manager {
namespace {

// Trimming comes before the cut, so leading spaces use up no width: at width 5, "  ab cdef " gives
// "ab cd". Text of spaces alone gives an empty string.
std::string trimmedCut(std::string_view text, std::size_t width) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text.substr(0, width));
}

// The catalogue copies board files, which are 1919 bytes and whatever a
// program stored past the record; far more than that is no board file.
constexpr std::uintmax_t kMaxCopiedFileBytes = 64u << 20;

Error readOnlyError(std::string_view message) {
  return Error{std::string(message), std::string(kReadOnlyTitle)};
}

}  // namespace

Status saveBoardTexts(const std::filesystem::path& path, std::string_view description,
                      std::string_view comments) {
  if (files::isReadOnlyFile(path)) return readOnlyError(kCannotSaveReadOnly);
  auto contents = board::ReadBoardFile(path);
  if (!contents) return contents.error();
  if (contents->fromV40) return files::fileError(files::FileErrorKind::NotABoardFile);
  // Only the two texts change in this copy; the other fields go back as just read from disk.
  board::BoardRecord record = contents->record;
  board::setText(record.BoardName, trimmedCut(description, kDescriptionWidth));
  board::setText(record.CommentText, trimmedCut(comments, kCommentsWidth));
  return board::WriteBoardFile(path, record);
}

Status copyBoardFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  // Compares the files themselves, so two spellings of one path are caught. A target that does not
  // exist yet gives false, and the copy goes on.
  if (std::filesystem::equivalent(from, to, ec)) {
    return Error{"A file cannot be copied onto itself.", std::string(files::kFileErrorTitle)};
  }
  // The source is read whole before the target is touched, so a failed read leaves the target as
  // it was.
  const auto bytes = files::readFileBytes(
      from, kMaxCopiedFileBytes,
      Error{"This file is too large to be a board file.", std::string(files::kFileErrorTitle)});
  if (!bytes) return bytes.error();
  return files::writeFileSafely(to, *bytes);
}

Status deleteBoardFile(const std::filesystem::path& path) {
  if (files::isReadOnlyFile(path)) return readOnlyError(kCannotDeleteReadOnly);
  std::error_code ec;
  // remove gives false with no error code when nothing was there; ENOENT makes that a failure too.
  if (!std::filesystem::remove(path, ec)) {
    return files::fileErrorFromErrno(ec ? ec.value() : ENOENT, path);
  }
  return Ok{};
}

Result<bool> toggleLock(const std::filesystem::path& path) {
  const bool lock = !files::isReadOnlyFile(path);
  const Status changed = files::setReadOnlyFile(path, lock);
  if (!changed) return changed.error();
  return lock;
}

ProgramStart designerStart(const std::filesystem::path& programFolder,
                           const std::filesystem::path& board) {
  return {programFolder / std::string(kDesignerProgram), {board.string()}};
}

std::string fileErrorText(const Error& error, const std::filesystem::path& file) {
  std::string text = error.message;
  if (file.empty()) return text;
  text += "\n\nFile: " + file.string();
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  std::string reason;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  // The first cause that fits wins, so the later tests can rely on an existing file. A message
  // that already says not found gets no reason repeating it.
  if (!std::filesystem::exists(status)) {
    if (!std::filesystem::is_directory(folder, ec)) {
      reason = "Its folder does not exist.";
    } else if (error.message != files::fileErrorMessage(files::FileErrorKind::NotFound)) {
      reason = "The file does not exist.";
    }
  } else if (std::filesystem::is_directory(status)) {
    reason = "It is a folder, not a file.";
  } else if ((status.permissions() & std::filesystem::perms::owner_read) ==
             std::filesystem::perms::none) {
    reason = "You do not have permission to read it.";
  } else if (files::isReadOnlyFile(file)) {
    reason = "The file is read-only.";
  } else if ((std::filesystem::status(folder, ec).permissions() &
              std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
    reason = "Its folder cannot be written to.";
  }
  if (!reason.empty()) text += "\nReason: " + reason;
  return text;
}

}  // namespace kor::manager
