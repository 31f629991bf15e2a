#pragma once
// What the printing verbs share: reading the board they print and telling
// the user how writing the PDF went, each message prefixed "kor-print: ".

#include <filesystem>
#include <optional>
#include <ostream>

#include "core/board/board_record.h"
#include "core/result.h"

namespace kor::tool {

// The board in the file, or nothing after the reason went to `err`.
std::optional<board::BoardRecord> loadPrintedBoard(const std::filesystem::path& path,
                                                   std::ostream& err);
// The exit code of a verb whose PDF was written (or not) to `path`.
int writtenExitCode(const Status& written, const std::filesystem::path& path, std::ostream& err);

}  // namespace kor::tool
