#pragma once
// What the file manager does to the board files behind the grid's rows: save
// the description and comments, copy, delete, lock and unlock, and the
// command line that opens a board in the designer.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace kor::manager {

// The field widths of the two texts the grid may change.
inline constexpr std::size_t kDescriptionWidth = 30;
inline constexpr std::size_t kCommentsWidth = 255;

inline constexpr std::string_view kReadOnlyTitle = "Read Only File";
inline constexpr std::string_view kCannotSaveReadOnly =
    "This file is a read only file, you cannot save changes made to this file.";
inline constexpr std::string_view kCannotDeleteReadOnly =
    "This file is a read only file, you cannot delete this file.";

// Reads the file again and changes only BoardName and CommentText (each
// trimmed and cut to its field), every other byte of the file staying as it
// was; written through the safe file writer. A read-only file is refused with
// kCannotSaveReadOnly, a file that is no longer a board of the current layout
// with the reader's error.
Status saveBoardTexts(const std::filesystem::path& path, std::string_view description,
                      std::string_view comments);

// Copies a file. Copying a file onto itself (the same file under any name)
// is refused; the copy is written through the safe file writer.
Status copyBoardFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Deletes a file; a read-only one is refused with kCannotDeleteReadOnly.
Status deleteBoardFile(const std::filesystem::path& path);

// Locks a writable file (clears its write permission) or unlocks a locked
// one. Returns whether the file is locked now.
Result<bool> toggleLock(const std::filesystem::path& path);

// The text of a failed file operation's box: the error's own words, then
// the file it concerns and, where the file system can tell, why it failed
// (missing, a folder, read-only, not readable, a folder that cannot be
// written to).
std::string fileErrorText(const Error& error, const std::filesystem::path& file);

// The program and its arguments that open a board in the designer: the
// board's path as one argument, so spaces and quotes in it need no quoting.
struct ProgramStart {
  std::filesystem::path program;
  std::vector<std::string> arguments;
  bool operator==(const ProgramStart&) const = default;
};
ProgramStart designerStart(const std::filesystem::path& programFolder,
                           const std::filesystem::path& board);

// The designer's program name.
inline constexpr std::string_view kDesignerProgram = "KOR98";

}  // namespace kor::manager
