#pragma once
// kor import: a board drawn in another program, fitted and written as ours.
//   kor import IN.brd OUT.KV5 [--json]   the fitted board, and how closely it fits
// Returns the exit code of board_commands.h.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runImportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
