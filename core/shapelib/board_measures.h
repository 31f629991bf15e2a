#pragma once
// What a board measures at one position along it: the figures the designer's
// Measure and watch window, the file manager's Measure Board and the command
// line's eval all show. Every one of them takes its figures from here, so they
// agree for the same board and position in both scale modes.

#include "core/board/board_record.h"
#include "core/shapelib/board_shape.h"

namespace kor::shapelib {

struct BoardMeasures {
  double x = 0;          // cm from the stern, along the board (a foil position)
  double halfWidth = 0;  // the outline's at x (along the rocker line in 2D scale mode)
  double width = 0;      // twice the half width
  double deck = 0;       // height above the base line
  double rocker = 0;     // the rocker lift
  double thickness = 0;  // deck - rocker
  double vAngleDegrees = 0;
  board::RailShape rail;
  double veeLift = 0;          // at the rail tuck: tuck x half width x tan V
  double railTuck = 0;         // (1 - tuck) x half width
  double planShapeHeight = 0;  // the rail's mean height fraction over the V lift
  bool operator==(const BoardMeasures&) const = default;
};

// The measures at the foil position x. Outside the board the end values hold,
// as for the shape's own evaluations; callers decide whether x is on it.
BoardMeasures measuresAt(const BoardShape& shape, double x);

}  // namespace kor::shapelib
