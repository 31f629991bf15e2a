/*
 * Passes each disk operation on to the board file and .brd import functions, handing their results
 * back unchanged. The two free functions serve the import path: one recognises a .brd file by its
 * extension, the other picks the name its board is saved under.
 */
#include "core/designer/board_files.h"

#include <algorithm>
#include <cctype>
#include <string>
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
  // The error_code overload returns false when the file's status cannot be determined, where the
  // plain one would throw.
  return std::filesystem::exists(path, error);
}

bool DiskBoardFiles::isReadOnly(const std::filesystem::path& path) {
  return board::isReadOnlyFile(path);
}

Status DiskBoardFiles::setReadOnly(const std::filesystem::path& path, bool readOnly) {
  return board::setReadOnlyFile(path, readOnly);
}

Result<interop::BrdImport> DiskBoardFiles::importBrd(const std::filesystem::path& path) {
  return interop::importBrdFile(path);
}

bool isBrdFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".brd";
}

std::filesystem::path importedBoardPath(
    const std::filesystem::path& brd,
    const std::function<bool(const std::filesystem::path&)>& exists) {
  const std::filesystem::path folder = brd.parent_path();
  const std::string stem = brd.stem().string();
  std::filesystem::path candidate = folder / (stem + ".KV5");
  // With "wave.KV5" taken, "wave (2).KV5" is tried next; the numbers replace each other and do not
  // pile up.
  for (int n = 2; exists(candidate) && n < 1000; ++n) {
    candidate = folder / (stem + " (" + std::to_string(n) + ").KV5");
  }
  return candidate;
}

}  // namespace kor::designer
