/*
 * Loads a board and turns a write result into an exit code; on failure either function prints the
 * path and the reason to the caller's stream.
 */
#include "tools/kor-print/print_verb.h"

#include "core/board/board_file.h"
#include "tools/kor/board_commands.h"

namespace kor::tool {

std::optional<board::BoardRecord> loadPrintedBoard(const std::filesystem::path& path,
                                                   std::ostream& err) {
  auto record = board::LoadBoardFile(path);
  if (!record) {
    err << "kor-print: " << path.string() << ": " << record.error().message << "\n";
    return std::nullopt;
  }
  // Moves the record out of the result, which ends here anyway.
  return std::move(*record);
}

int writtenExitCode(const Status& written, const std::filesystem::path& path, std::ostream& err) {
  if (written) return kExitOk;
  err << "kor-print: " << path.string() << ": " << written.error().message << "\n";
  return kExitFailed;
}

}  // namespace kor::tool
