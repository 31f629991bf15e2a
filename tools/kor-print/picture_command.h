#pragma once
// The "draw" verb of kor-print: kor's picture of a board (plan, foil, rail
// section, with the curvature combs under --analysis) as a PNG file.
//   kor-print draw FILE --plan|--foil|--rail X OUT.png [--width 1600]
//                  [--height 600] [--bevels] [--analysis] [--imperial]
// Needs a QGuiApplication. Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runPictureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
