#pragma once
// The full-size form of kor-print's "template" verb: a board's 1:1 template
// tiled over sheets, as a PDF file.
//   kor-print template FILE --full-size (--plan|--foil|--sections) OUT.pdf
//       [--paper A4|Letter|A3|Legal|roll:914] [--landscape] [--overlap 10]
//       [--calibration 1.000,1.000] [--imperial] [--first N] [--last N] [--json]
//   kor-print template --calibration-sheet OUT.pdf [--paper ...] [--landscape]
// Prints the sheets needed on stdout (with --json: sheets, rows, columns,
// overlapMm and calibration). Needs a QGuiApplication.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

// Whether the verb's words ask for the full-size form.
bool isFullSizeTemplate(const std::vector<std::string>& args);
int runFullSizeTemplateCommand(const std::vector<std::string>& args, std::ostream& out,
                               std::ostream& err);

}  // namespace kor::tool
