#pragma once
// The geometry verbs of the kor tool, on the engine's compiled board:
//   eval    the shape at one position along the board (cm from the stern)
//   volume  volume, surface areas, stringer volume and rocker length
//   mesh    the closed surface as a binary STL in millimetres
// Each takes the words after its verb and returns the exit code of
// board_commands.h. A board that fails the designer's checks is evaluated as
// the engine repairs it, with a warning on the error stream.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runVolumeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runMeshCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
