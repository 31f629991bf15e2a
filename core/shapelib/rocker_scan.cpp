/*
 * Samples the rocker at fixed steps from the mid station to one end, then bisects the first step
 * that ends at or above the lift. A rocker that rises to the lift and falls back between two
 * samples goes unseen.
 */
#include "core/shapelib/rocker_scan.h"

#include <cmath>

namespace kor::shapelib {

Result<RockerScan> scanRocker(const BoardShape& shape, double lift, bool forward, double step) {
  if (!std::isfinite(step) || !(step > 0.0)) {
    return Error{"The scan step must be greater than 0", "Dimension Scan"};
  }
  if (!std::isfinite(lift)) return Error{"The lift to scan for is not a number", "Dimension Scan"};
  RockerScan scan;
  scan.start = shape.foilStation(2);
  const double limit = forward ? shape.foilLength() : shape.stern();
  const double range = std::abs(limit - scan.start);
  // Over a range of 150 cm a step of 0.0001 would need 1,500,000 steps, so it becomes 0.00015.
  if (range / step > kMaxScanSteps) step = range / kMaxScanSteps;
  scan.step = forward ? step : -step;

  double previous = scan.start;
  if (shape.rocker(previous) >= lift) {
    scan.found = true;
    scan.x = previous;
    return scan;
  }
  for (int k = 1; k <= kMaxScanSteps; ++k) {
    const double travelled = k * step;
    const double x = travelled >= range ? limit : scan.start + k * scan.step;
    scan.steps = k;
    if (shape.rocker(x) >= lift) {
      // The crossing lies between the last two steps: bisect it.
      double below = previous, above = x;
      for (int i = 0; i < 60; ++i) {
        const double m = 0.5 * (below + above);
        (shape.rocker(m) >= lift ? above : below) = m;
      }
      scan.found = true;
      // The upper bound is the side that passed the test.
      scan.x = above;
      return scan;
    }
    if (travelled >= range) break;
    previous = x;
  }
  return scan;
}

}  // namespace kor::shapelib
