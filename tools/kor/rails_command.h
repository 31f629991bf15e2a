#pragma once
// "kor rails": scripted rail library management.
//   list LIB [--json]                      the library's rails in file order
//   add LIB --from BOARD --section N [--name NAME] [--replace]
//                                          adds a board's section rail (0 stern .. 4 bow)
//   remove LIB NAME                        removes a rail by its name
//   import OLDFILE LIB                     appends the rails of an older rail file
// A library that does not exist yet is started by add and import, described
// by its file name. A file that cannot be read is never written. Exit codes:
// 0 done, 1 a file could not be read or written or the rail was refused, 2
// wrong arguments.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runRailsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
