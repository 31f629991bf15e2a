#pragma once
// The "draw" verb of the kor tool: a picture of a board as an SVG file.
//   kor draw FILE --plan|--foil|--rail X OUT.svg [--width 1600] [--height 600]
//            [--bevels] [--analysis] [--imperial]
// The plan and foil are fitted as the design view fits them; --rail draws
// the cross-section at X (a length as typed in a box: "90", "36in") scaled
// to the picture. Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
