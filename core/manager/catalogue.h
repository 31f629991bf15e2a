#pragma once
// The catalogue: the board files of one folder that match the file pattern,
// one BoardFile per listed board in the natural order of their names. A refresh reads
// again only the files whose size or modification time changed since they
// were last read; files that are not boards of the current layout stay
// unlisted (and are not read again until they change). Texts edited in the
// grid but not yet saved are kept per file and survive refreshes.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/manager/board_file.h"
#include "core/manager/catalogue_columns.h"

namespace kor::manager {

// The pattern box's choices; the first is shown at start.
inline constexpr std::string_view kBoardPatterns[] = {"*.kv5", "*.kvb"};

// Whether a file name matches a pattern of '*' and '?' wildcards, several
// patterns separated by ';'. Letters match without regard to case, as board
// files come with upper- and lower-case extensions.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The regular files of a folder whose names match, in the natural order of
// their names (naturalLess). A folder
// that cannot be read is a file error.
Result<std::vector<std::filesystem::path>> listFolder(const std::filesystem::path& folder,
                                                      std::string_view pattern);

struct RefreshCount {
  std::size_t files = 0;  // files matching the pattern
  std::size_t read = 0;   // files read this time (new or changed)
};

// A file that matched the pattern but is not listed, and why.
struct UnlistedFile {
  std::filesystem::path path;
  std::string reason;  // the reader's message
};

class Catalogue {
 public:
  // Lists the folder again. On a folder error the catalogue is emptied.
  Result<RefreshCount> refresh(const std::filesystem::path& folder, std::string_view pattern);

  const std::filesystem::path& folder() const { return m_folder; }
  const std::vector<BoardFile>& boards() const { return m_boards; }
  std::size_t size() const { return m_boards.size(); }
  const BoardFile& board(std::size_t row) const { return m_boards.at(row); }
  // The files of the last refresh that could not be listed, in name order.
  std::vector<UnlistedFile> unlisted() const;
  std::size_t unlistedCount() const { return m_unlisted.size(); }
  // The row of a file, or size() when it is not listed.
  std::size_t rowOf(const std::filesystem::path& path) const;

  // Unsaved texts of a file: nothing when the grid shows the file's own.
  const GridTexts* editedTexts(const std::filesystem::path& path) const;
  void setEditedTexts(const std::filesystem::path& path, GridTexts texts);
  void clearEditedTexts(const std::filesystem::path& path);
  bool hasEdits() const { return !m_edits.empty(); }
  // The texts the grid shows for a row: the edit when there is one.
  GridTexts gridTexts(std::size_t row) const;

  // Looks at the read-only attribute of a file again (after a lock).
  void updateReadOnly(std::size_t row);

 private:
  std::filesystem::path m_folder;
  std::vector<BoardFile> m_boards;
  struct Unreadable {
    FileStamp stamp;
    std::string reason;
  };
  std::map<std::filesystem::path, Unreadable> m_unlisted;
  std::map<std::filesystem::path, GridTexts> m_edits;
};

}  // namespace kor::manager
