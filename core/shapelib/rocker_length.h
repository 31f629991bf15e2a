#pragma once
// The board's length over the rocker: the length along the rocker line from
// the stern to the bow, in cm. It is the plan length of a board in 2D scale
// mode, the designer's "Length Over Rocker" and the command-line tool's
// rocker length.

#include <optional>

#include "core/board/board_record.h"

namespace kor::shapelib {

// Measured through the engine's 2D coordinate table up to 0.1 cm short of the
// foil length, from where the line runs on to the bow. Nothing for a foil
// length outside 0.1 cm to 100 m or a line that cannot be measured. The
// record is not changed.
std::optional<double> rockerLineLength(const board::BoardRecord& record);

}  // namespace kor::shapelib
