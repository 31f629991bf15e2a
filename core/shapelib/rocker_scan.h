#pragma once
// Scanning the rocker line for a lift: from the zero-lift (mid) station, step
// towards the tail or towards the bow until the bottom reaches the lift.

#include "core/result.h"
#include "core/shapelib/board_shape.h"

namespace kor::shapelib {

struct RockerScan {
  bool found = false;
  double x = -1.0;     // where the rocker reaches the lift (refined inside the last step)
  double start = 0.0;  // the mid station, where the scan began
  double step = 0.0;   // signed step actually used, cm (negative towards the tail)
  int steps = 0;       // steps taken, the last one included
};

// At most this many steps; a finer step over a long board is widened to fit.
constexpr int kMaxScanSteps = 1000000;

// A step of 0 or less (or not a number) is an error; a lift the rocker never
// reaches gives found = false.
Result<RockerScan> scanRocker(const BoardShape& shape, double lift, bool forward, double step);

}  // namespace kor::shapelib
