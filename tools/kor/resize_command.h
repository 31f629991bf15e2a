#pragma once
// "kor resize": a board scaled in one dimension, or to a volume by one
// dimension, written to a new file. Returns the exit codes of
// board_commands.h; on any error nothing is written.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runResizeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
