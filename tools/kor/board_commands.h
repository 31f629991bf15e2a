#pragma once
// The board verbs of the kor tool: "info" and "convert". Each takes the words
// after its verb and returns the process exit code (0 done, 1 the board could
// not be read or written, 2 wrong arguments). Boards are read as the designer
// loads them: either file version, slopes turned into angles.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"

namespace kor::tool {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// The board as the designer loads it (either file version, slopes turned into
// angles). A file that cannot be read gives nothing after the line
// "PROGRAM: FILE: message" on err.
std::optional<board::BoardRecord> loadBoardOrReport(const std::filesystem::path& file,
                                                    std::ostream& err,
                                                    std::string_view program = "kor");

int runInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runConvertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
