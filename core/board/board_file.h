#pragma once
// The two byte forms of a BoardRecord and board files on disk.
//
// File form: 1919 bytes, packed, little-endian; a board file is this form at
// byte 0 (record 1 of a random-access file of record length 1919).
// Library form (BoardRecordAnsi): 1924 bytes, natural alignment, three zero gaps.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "core/board/board_record.h"
#include "core/result.h"

namespace kor::board {

using FileForm = std::array<std::uint8_t, kFileFormSize>;
using LibraryForm = std::array<std::uint8_t, kLibraryFormSize>;

FileForm encodeFileForm(const BoardRecord& record);
BoardRecord decodeFileForm(std::span<const std::uint8_t, kFileFormSize> bytes);

LibraryForm encodeLibraryForm(const BoardRecord& record);
BoardRecord decodeLibraryForm(std::span<const std::uint8_t, kLibraryFormSize> bytes);

// Reads a board file of either layout: version 4.0 (converted) first, then
// version 4.1. Opens read-only and never creates a file. Errors carry the
// file-error texts ("File Not Found", "This is not a K.O.R. version 4.0 or 5.0
// File!", ...) with title "File Error". The caller applies ConvertSlopes when
// AnglesConverted is false.
Result<BoardRecord> ReadBoardFile(const std::filesystem::path& path);

// Writes the 1919-byte file form at offset 0 without shortening a longer file
// and without ever leaving a damaged file: the bytes go to a temporary file in
// the same folder (with any bytes past 1919 of the old file carried over) and
// replace the target only once fully written; the target keeps its permissions.
Status WriteBoardFile(const std::filesystem::path& path, const BoardRecord& record);

}  // namespace kor::board
