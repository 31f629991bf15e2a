#pragma once
// The board scaling commands' arithmetic on a plain board: one dimension
// scaled by a percentage, every station value of it, with the angles that
// depend on it kept in character (angle_character.h) and the flexi handles
// following their knots. The board that comes back has passed the board
// checks; nothing else is touched.
//
// Length: the bow and the entry scale; the tail keeps its distance from the
// stern, the nose its distance from the bow and the mid station its
// percentage of the length or its offset from the middle (as the mid boxes
// show it). In 2D scale mode the plan length becomes the length over the
// scaled rocker line. Every handle keeps its horizontal offset from its knot as a
// fraction of the length, and the ends of the deck and rocker lines keep
// their handles' heights above their knots.
// Width: every plan width, the winger points and the plan handles' widths.
// Thickness: every thickness; the deck line's end handles keep their heights
// above their knots.
// Rocker: every lift (the mid station is the zero-lift point and stays);
// the deck and rocker lines' end handles keep their heights above their knots.

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/scaling/scale_dimension.h"
#include "core/units/station_display.h"

namespace kor::scaling {

struct ScaleSettings {
  // How the mid stations follow a change of length.
  units::MidPointDisplay midDisplay = units::MidPointDisplay::RelativeToMid;
};

// The board scaled by `percent` (100 leaves the values as they are). An
// error, titled "Warning", for a percentage that is not above 0 or a scaled
// board that fails the checks; the check's own message says which.
Result<board::BoardRecord> scaleBoard(const board::BoardRecord& board, ScaleDimension dimension,
                                      double percent, const ScaleSettings& settings = {});

}  // namespace kor::scaling
