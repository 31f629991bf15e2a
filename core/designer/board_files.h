#pragma once
// BoardFiles: the design session's way to the board files on disk. The
// designer and the tests use the disk itself (DiskBoardFiles); a test may put
// a failing writer in its place.

#include <filesystem>

#include "core/board/board_record.h"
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
};

class DiskBoardFiles : public BoardFiles {
 public:
  Result<board::BoardRecord> load(const std::filesystem::path& path) override;
  Status write(const std::filesystem::path& path, const board::BoardRecord& record) override;
  bool exists(const std::filesystem::path& path) override;
  bool isReadOnly(const std::filesystem::path& path) override;
  Status setReadOnly(const std::filesystem::path& path, bool readOnly) override;
};

}  // namespace kor::designer
