#pragma once
// The "view3d" verb of kor-print: the 3D view's printout of a board as a PDF.
//   kor-print view3d FILE OUT.pdf [--view default|top|side|tail] [--detail 1|3|5]
//                    [--imperial]
// The picture is the board's 3D model shaded without OpenGL (core/view3d's
// shaded view), so the verb runs where no OpenGL surface can be made. Needs
// a QGuiApplication. Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runView3DCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
