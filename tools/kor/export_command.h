#pragma once
// kor export: a board written in another program's format.
//   kor export FILE [--vrml OUT.wrl] [--brd OUT.brd] [--dxf OUT.dxf]
//                   [--template-dxf OUT.dxf] [--template-svg OUT.svg]
//                   [--step OUT.step] [--obj OUT.obj] [--stl OUT.stl]
//                   [--detail 1|3|5] [--json]
// Each file named is written through the safe writer; the .brd, DXF and STEP
// files are read back and their check line printed.
// Returns the exit code of board_commands.h.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
