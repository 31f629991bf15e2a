#include "core/manager/catalogue_printout.h"

#include "core/printing/printed_time.h"

#include <cstdio>

#include "core/manager/catalogue_columns.h"

namespace kor::manager {

PrintBlock printBlock(const BoardFile& file, units::DisplayUnits units) {
  const board::BoardRecord& b = file.board;
  PrintBlock block;
  block.fileName = file.fileName();
  block.lines.push_back("Designed By: " + board::designerName(b) +
                        ", Description: " + board::getText(b.BoardName));
  block.lines.push_back("Last Saved: " + lastSavedText(file.stamp));
  block.lines.push_back("Comments: " + board::getText(b.CommentText));
  block.lengthLine =
      "Length: =" + units::FormatLength(units, units::LengthKind::Long, b.PlanPosition[4]);
  const auto value = [units](float cm) {
    return units::FormatLength(units, units::LengthKind::Short, cm);
  };
  const auto& w = b.PlanWidth;
  const auto& l = b.FoilLift;
  const auto& t = b.FoilThickness;
  block.table[0] = {"Measurement", "Stern", "Tail", "Mid", "Entry", "Nose", "Bow"};
  block.table[1] = {"Width", value(w[0]), value(w[1]), value(w[2]), "-", value(w[3]), value(w[4])};
  block.table[2] = {"Lift", value(l[0]), value(l[1]), "-", value(l[3]), value(l[4]), value(l[5])};
  block.table[3] = {"Thickness", value(t[0]), value(t[1]), value(t[2]),
                    value(t[3]), value(t[4]), value(t[5])};
  return block;
}

std::string printTitle(const std::string& folder) {
  return "K.O.R. Designer '98' file listing for: " + folder;
}

std::string printDate(const std::tm& now) { return "Date: " + printing::printedTime(now); }

}  // namespace kor::manager
