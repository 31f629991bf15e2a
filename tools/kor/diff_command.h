#pragma once
// kor diff A B [--json] [--align tail|nose|widest]: how board B differs from
// board A. Every figure of both datasheets and every station value side by
// side with B minus A, then the largest distance between the two outlines,
// rocker lines, deck lines and the five rail-station sections, with where
// it is. Lengths in cm, volumes in litres, areas in m², weights in kg;
// positions from A's tail. Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runDiffCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
