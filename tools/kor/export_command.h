#pragma once
// kor export: a board written in another program's format.
//   kor export FILE --vrml OUT.wrl [--detail 1|3|5]   a VRML 2.0 world
//   kor export FILE --brd OUT.brd                     a .brd board file, read back
// Returns the exit code of board_commands.h.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
