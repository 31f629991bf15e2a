#pragma once
// The board verbs of the kor tool: "info" and "convert". Each takes the words
// after its verb and returns the process exit code (0 done, 1 the board could
// not be read or written, 2 wrong arguments).

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "core/result.h"

namespace kor::tool {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Any board file, version 4.0 or 4.1, with slopes turned into angles where the
// record still holds slopes, as the designer loads it.
Result<board::BoardRecord> loadBoard(const std::filesystem::path& path);

int runInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runConvertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
