#pragma once
// Placing the board's knots from its station values. Which knot belongs to
// which station and segment is the record's layout (core/board/board_indices.h).
// Plan points store full widths in Y; deck and rocker points store heights.

#include "core/board/board_record.h"

namespace kor::shapelib {

// Writes the knots of the stations from the station values: plan knots from
// PlanPosition and PlanWidth, deck knots from FoilPosition and FoilLift +
// FoilThickness, rocker knots from FoilPosition and FoilLift. The winger
// points and the handles are not touched.
void placeStationKnots(board::BoardRecord& record);

// placeStationKnots, and with wingers on the winger points 1 and 3 are copied
// to their second copies 2 and 4.
void placeKnots(board::BoardRecord& record);

}  // namespace kor::shapelib
