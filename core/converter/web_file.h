#pragma once
// The web board file (.KVI) that the board-viewer applet reads: the board's
// geometry plus the shop's details and the sales facts, little-endian, packed.
//
// Every entry is always written at its size, so no value can shift the rest
// of the file: bytes are clamped to 0..255, flags are 1 for any non-zero
// Integer, short strings are cut to 255 bytes, Singles are clamped to the
// float range and the wind range to the Int16 range.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"
#include "core/converter/web_sale_details.h"
#include "core/result.h"

namespace kor::converter {

constexpr std::string_view kWebFileSignature = "K.O.R. Version 5.b";
// The board's geometry and fittings (entries 5 to 34) take this many bytes.
constexpr std::size_t kWebGeometrySize = 1160;

// The whole file. Texts go out in Windows-1252; imperial values are converted
// to the file's metric units (kg, metres, cm, square metres).
std::vector<std::uint8_t> encodeWebFile(const board::BoardRecord& board,
                                        const WebSaleDetails& details);

// Writes the bytes through the safe file writer, so a failed write leaves no
// partial file and an existing file stays as it was. Errors are file errors
// (core/files/file_error.h).
Status writeWebFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace kor::converter
