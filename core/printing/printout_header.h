#pragma once
// The header at the top of the first sheet of the plan template, the deck and
// rocker template and the full data printout: a title, who designed the
// board, its description, when it was spooled and its main dimensions, each
// value in metric and imperial units.

#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "core/units/length_format.h"

namespace kor::printing {

enum class PrintoutKind { PlanTemplate, FoilTemplate, FullDetails };

// One dimension line: a label with its metric and imperial values, and on
// most lines a second such pair.
struct DimensionLine {
  std::string label, metric, imperial;
  std::string label2, metric2, imperial2;
};

struct PrintoutHeader {
  std::string title;               // bold, larger
  std::vector<std::string> lines;  // designer, description, spooled at
  std::vector<DimensionLine> dimensions;
};

struct HeaderOptions {
  std::string fileName;   // the board's file name as the board list shows it
  std::string spooledAt;  // printedTime() of the moment the job started
  units::DisplayUnits units = units::DisplayUnits::Metric;  // picks the 30 cm or 12 in stations
  bool relativeMid = false;  // the view shows the mid station from the board's middle
};

PrintoutHeader printoutHeader(PrintoutKind kind, board::BoardRecord& board,
                              const HeaderOptions& options);

// "Plan Shape Template of ", "Foil Profile Template of " or "Full Data Printout of ".
std::string printoutTitle(PrintoutKind kind);

}  // namespace kor::printing
