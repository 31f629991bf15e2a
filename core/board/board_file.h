#pragma once
// The two byte forms of a BoardRecord and board files on disk.
//
// File form: 1919 bytes, packed, little-endian; a board file is this form at
// byte 0 (record 1 of a random-access file of record length 1919).
// Library form (BoardRecordAnsi): 1924 bytes, natural alignment, three zero gaps.
// Both forms copy every field bit for bit (text padding, unused array
// elements, any Single bit pattern), so decoding and encoding again gives the
// same bytes; the library form's gaps are written as zeros and not read.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "core/board/board_record.h"
#include "core/board/convert_slopes.h"
#include "core/board/file_error.h"
#include "core/files/safe_file_writer.h"
#include "core/result.h"

namespace kor::board {

using FileForm = std::array<std::uint8_t, kFileFormSize>;
using LibraryForm = std::array<std::uint8_t, kLibraryFormSize>;

FileForm encodeFileForm(const BoardRecord& record);
BoardRecord decodeFileForm(std::span<const std::uint8_t, kFileFormSize> bytes);

LibraryForm encodeLibraryForm(const BoardRecord& record);
BoardRecord decodeLibraryForm(std::span<const std::uint8_t, kLibraryFormSize> bytes);

// A board as read from a file, before the slope conversion.
struct BoardFileContents {
  BoardRecord record;
  bool fromV40 = false;  // converted from a version 4.0 record

  // Where the record's slopes sit, for ConvertSlopes.
  AngleLayout angleLayout() const { return fromV40 ? AngleLayout::V40 : AngleLayout::V41; }
};

// The board in the leading bytes of a file: a version 4.0 record (signature at
// byte 1380 of the first 1402 bytes) is converted; otherwise the first 1919
// bytes must be a record that starts with "K.O.R. Version 4.1". Anything else,
// including a file that ends early, is the not-a-board-file error. Bytes past
// the record are ignored.
Result<BoardFileContents> readBoardBytes(std::span<const std::uint8_t> bytes);

// Reads a board file of either layout (see readBoardBytes). Opens read-only and
// never creates a file. Errors are file errors (file_error.h): "File Not
// Found", "That path doesn't exist.", "Can't open your file for that type of
// access." for a folder or a file without read permission, "This is not a
// K.O.R. version 4.0 or 5.0 File!", ..., titled "File Error".
Result<BoardFileContents> ReadBoardFile(const std::filesystem::path& path);

// A board as the programs load it, and the layout its file holds.
struct LoadedBoard {
  BoardRecord record;
  bool fromV40 = false;  // converted from a version 4.0 record
};

// The one way the programs load a board: ReadBoardFile followed by
// ConvertSlopes for the layout it came from when the record's AnglesConverted
// is false. The errors are ReadBoardFile's.
Result<LoadedBoard> LoadBoard(const std::filesystem::path& path);
// LoadBoard's record, for the callers that take either layout alike.
Result<BoardRecord> LoadBoardFile(const std::filesystem::path& path);

// Writes the 1919-byte file form at offset 0 without shortening a longer file
// (any bytes past 1919 of the old file are carried over), through the safe
// file writer (core/files/safe_file_writer.h): never a damaged file, the
// target keeps its permission bits, a symbolic link keeps pointing at the
// rewritten file, a read-only target is refused with the access error.
Status WriteBoardFile(const std::filesystem::path& path, const BoardRecord& record);

// Read-only files (the file manager's attribute), as the safe writer sees them.
using files::isReadOnlyFile;
using files::setReadOnlyFile;

}  // namespace kor::board
