#pragma once
// The board verbs of the kor tool: "info" and "convert". Each takes the words
// after its verb and returns the process exit code (0 done, 1 the board could
// not be read or written, 2 wrong arguments). Boards are read as the designer
// loads them: either file version, slopes turned into angles.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int runInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runConvertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
