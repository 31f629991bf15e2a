/*
 * Works out where a save should start by asking the file system at the moment of the call, so
 * nothing is remembered between calls. The folder choice and the shipped-board test share one
 * containment test on resolved paths, and the proposed file path is built on the folder choice.
 */
#include "core/designer/save_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace kor::designer {
namespace {

namespace fs = std::filesystem;

// True when `path` is `folder` or lies inside it (links followed).
bool isWithin(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  const fs::path a = fs::weakly_canonical(path, ec);
  if (ec) return false;
  const fs::path b = fs::weakly_canonical(folder, ec);
  if (ec || b.empty()) return false;
  auto ai = a.begin();
  // Comparing whole path elements, not text, keeps /opt/korea from counting as inside /opt/kor.
  for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
    if (bi->empty()) continue;  // the empty last element of a path ending in '/'
    if (ai == a.end() || *ai != *bi) return false;
  }
  return true;
}

}  // namespace

fs::path offeredSaveFolder(const fs::path& boardPath, const fs::path& programFolder,
                           const fs::path& documentsFolder) {
  if (!boardPath.empty() && boardPath.has_parent_path()) {
    const fs::path folder = boardPath.parent_path();
    std::error_code ec;
    // A missing folder or a file-system error gives false here, which leads to the documents
    // folder. AT_EACCESS tests the effective user, whose rights a write would use.
    if (fs::is_directory(folder, ec) &&
        ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0 &&
        (programFolder.empty() || !isWithin(folder, programFolder))) {
      return folder;
    }
  }
  return documentsFolder;
}

bool isShippedBoard(const fs::path& boardPath, const fs::path& programFolder) {
  return !boardPath.empty() && !programFolder.empty() && isWithin(boardPath, programFolder);
}

fs::path offeredSavePath(const fs::path& boardPath, const fs::path& programFolder,
                         const fs::path& documentsFolder) {
  const fs::path folder = offeredSaveFolder(boardPath, programFolder, documentsFolder);
  if (boardPath.has_parent_path() && folder == boardPath.parent_path()) return boardPath;
  return folder / boardPath.filename();
}

}  // namespace kor::designer
