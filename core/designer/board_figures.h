#pragma once
// The two figures the status bar shows for the current board: its volume and
// its length measured along the rocker line. Both come from the geometry
// engine; nothing is shown for a board it cannot evaluate.

#include <optional>
#include <string>

#include "core/board/board_record.h"
#include "core/units/length_format.h"

namespace kor::designer {

// Total volume in litres.
std::optional<double> quickVolumeLitres(const board::BoardRecord& record);

// Length along the rocker line from the tail to 0.1 cm short of the foil
// length, in cm: the plan length of a board in 2D scale mode. Nothing for a
// board without a usable foil length.
std::optional<double> rockerLineLength(const board::BoardRecord& record);

// The status bar's texts of the two figures: "Total Volume = 31.2 litres" and
// "Length = 6ft 0.0in  " (a long length in the display units, two spaces
// after it); each empty when its figure cannot be had.
struct BoardFigureTexts {
  std::string volume;
  std::string length;
  bool operator==(const BoardFigureTexts&) const = default;
};
BoardFigureTexts boardFigureTexts(const board::BoardRecord& record, units::DisplayUnits units);

}  // namespace kor::designer
