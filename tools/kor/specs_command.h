#pragma once
// kor specs FILE... [--json]: the datasheet of each board, one row per
// board (so it also serves a folder of boards), or with --json an array of
// one object per board. A file that cannot be read, or whose weights are
// refused, is reported on the error stream and the others are still shown;
// the exit code is then the failure code of board_commands.h.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runSpecsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
