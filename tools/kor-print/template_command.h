#pragma once
// The "template" verb of kor-print: a board's printout as a PDF file.
//   kor-print template FILE (--plan|--foil|--details) OUT.pdf [--imperial]
//                     [--first N] [--last N]
// The paper and orientation are the printout kind's built-in ones (landscape
// fanfold for the templates, A4 portrait for the full data). Needs a
// QGuiApplication. Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runTemplateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
