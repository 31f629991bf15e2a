/*
 * Implements the session's file operations on the real disk by handing each one to the board file
 * functions or the standard library.
 */
#include "core/designer/board_files.h"

#include <system_error>

#include "core/board/board_file.h"

namespace kor::designer {

Result<board::BoardRecord> DiskBoardFiles::load(const std::filesystem::path& path) {
  return board::LoadBoardFile(path);
}

Status DiskBoardFiles::write(const std::filesystem::path& path, const board::BoardRecord& record) {
  return board::WriteBoardFile(path, record);
}

bool DiskBoardFiles::exists(const std::filesystem::path& path) {
  std::error_code error;
  // The overload with an error code does not throw for a failed query; a path that cannot be
  // examined is reported as not existing.
  return std::filesystem::exists(path, error);
}

bool DiskBoardFiles::isReadOnly(const std::filesystem::path& path) {
  return board::isReadOnlyFile(path);
}

Status DiskBoardFiles::setReadOnly(const std::filesystem::path& path, bool readOnly) {
  return board::setReadOnlyFile(path, readOnly);
}

}  // namespace kor::designer
