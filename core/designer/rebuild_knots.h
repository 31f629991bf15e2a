#pragma once
// RebuildKnots with the Wingers panel: the record's knot rebuilding
// (core/shapelib/rebuild_knots.h) with the winger knots read from the panel.

#include <vector>

#include "core/board/board_record.h"
#include "core/designer/panel_values.h"
#include "core/result.h"
#include "core/shapelib/rebuild_knots.h"

namespace kor::designer {

using shapelib::ConstrainHandle;
using shapelib::HandleOffsets;
using shapelib::isConstrainedHandle;
using shapelib::KnotRebuild;

// Rebuilds the knots of `board` from its stations and settles the handles
// (shapelib::RebuildKnots), the winger knots first taken from the panel.
//
// wingers: the Wingers panel, read when winger 1 is on (nullptr skips the
// wingers and leaves knots 1 to 4 as they are). A winger 1 position that reads
// 0 fills all four boxes with the defaults, 0.7 (winger 1) and 0.85 (winger 2)
// of the tail width and position; a winger 2 position that reads 0 fills
// winger 2's. Boxes not edited since they were filled give the knots' exact
// values. Gives the messages of winger boxes that could not be read; such a box
// keeps its knot's value.
std::vector<Error> RebuildKnots(board::BoardRecord& board, float oldNose, float oldLength,
                                WingersPanel* wingers, units::DisplayUnits units,
                                const KnotRebuild& rebuild = {});

}  // namespace kor::designer
