#pragma once
// BoardFiles: the design session's way to the board files on disk. The
// designer and the tests use the disk itself (DiskBoardFiles); a test may put
// a failing writer in its place.

#include <filesystem>
#include <functional>

#include "core/board/board_record.h"
#include "core/interop/brd_import.h"
#include "core/result.h"

namespace kor::designer {

class BoardFiles {
 public:
  virtual ~BoardFiles() = default;
  // The board as the programs load it (slopes converted).
  virtual Result<board::BoardRecord> load(const std::filesystem::path& path) = 0;
  virtual Status write(const std::filesystem::path& path, const board::BoardRecord& record) = 0;
  virtual bool exists(const std::filesystem::path& path) = 0;
  // An existing file that must not be written.
  virtual bool isReadOnly(const std::filesystem::path& path) = 0;
  virtual Status setReadOnly(const std::filesystem::path& path, bool readOnly) = 0;
  // A .brd board exchange file, fitted as a board of ours.
  virtual Result<interop::BrdImport> importBrd(const std::filesystem::path& path) = 0;
};

class DiskBoardFiles : public BoardFiles {
 public:
  Result<board::BoardRecord> load(const std::filesystem::path& path) override;
  Status write(const std::filesystem::path& path, const board::BoardRecord& record) override;
  bool exists(const std::filesystem::path& path) override;
  bool isReadOnly(const std::filesystem::path& path) override;
  Status setReadOnly(const std::filesystem::path& path, bool readOnly) override;
  Result<interop::BrdImport> importBrd(const std::filesystem::path& path) override;
};

// A .brd board exchange file (by its extension, in any case), which Open
// imports instead of loading.
bool isBrdFile(const std::filesystem::path& path);

// The board file an imported board is saved to: the .brd file's name with
// the board extension beside it, numbered " (2)", " (3)", ... while that name
// is taken, so a Save never overwrites another board or the .brd file.
std::filesystem::path importedBoardPath(
    const std::filesystem::path& brd,
    const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace kor::designer
