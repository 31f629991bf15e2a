#pragma once
// The "chart" verb of kor-print: a shape analysis chart's printout of a
// board as a PDF, drawn by the designer's own chart window.
//   kor-print chart FILE OUT.pdf [--chart volume|area|weight|proportions]
//                   [--imperial]
// Needs a QApplication. Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runChartCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
