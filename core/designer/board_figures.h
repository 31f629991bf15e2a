#pragma once
// The two figures the status bar shows for the current board: its volume and
// its length measured along the rocker line. Both come from the geometry
// engine; nothing is shown for a board it cannot evaluate.

#include <optional>

#include "core/board/board_record.h"

namespace kor::designer {

// Total volume in litres.
std::optional<double> quickVolumeLitres(const board::BoardRecord& record);

// Length along the rocker line from the tail to 0.1 cm short of the foil
// length, in cm: the plan length of a board in 2D scale mode. Nothing for a
// board without a usable foil length.
std::optional<double> rockerLineLength(const board::BoardRecord& record);

}  // namespace kor::designer
