#pragma once
// Drawing a rocker scan on the foil view: the search for the place where the
// bottom reaches a lift, stepping from the mid station towards the tail or
// the bow (scanRocker in rocker_scan.h).

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/rocker_scan.h"

namespace kor::shapelib {

// The scan as it went: the lift as a dotted line over the stretch scanned,
// a tick from the rocker up to the lift at every step (every few steps where
// the steps lie closer than a few pixels), and where the lift was reached a
// circle with a vertical line down to the base line. Red, copy mode.
void drawRockerScan(canvas::Canvas& canvas, const BoardShape& shape, const RockerScan& scan,
                    double lift, double xScale, double yScale);

// Scans the board for the lift (forward = -1: in front of the mid station,
// 0: behind it) in steps of `step` cm, draws the scan and returns where the
// rocker reaches the lift, or -1 when it never does or the step is not
// above 0 (then nothing is drawn).
float ScanRocker(canvas::Canvas& canvas, board::BoardRecord& board, float lift,
                 board::Integer forward, float step, double xScale, double yScale);

}  // namespace kor::shapelib
