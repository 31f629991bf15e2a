/*
 * Turns a selected segment and a pointer position into a handle, classifies that handle and moves
 * it in the board record. The point pair from bezEnds is what the searches scan, and -1 in it
 * means no point. Only fixed_bez changes the board, taking its slope from the compiled shape.
 */
#include "core/shapelib/curve_control.h"

#include <cmath>
#include <limits>

#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {

void bezEnds(int group, board::Integer /*flag*/, board::Integer type1, board::Integer type2,
             PointPair& ends) {
  // Halving a point index gives its segment: group 6 is segment 3.
  ends = group < 0 ? PointPair{-1, -1}
                   : board::segmentPoints(group / 2, board::wingersInUse(type1, type2));
}

int searchBez(double x, double y, const std::array<board::CurvePoint, 41>& handles,
              const PointPair& ends, double radius) {
  int best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const int index : ends) {
    if (index < 0 || index >= board::kPointCount) continue;
    const auto& h = handles[index];
    // A plan handle 4 cm away in full width counts as 2 cm, so it is within a radius of 3.
    const double scale = board::isPlanPoint(index) ? 0.5 : 1.0;  // plan widths are drawn halved
    const double d = std::hypot(x - h.X, scale * (y - h.Y));
    // The strict comparison keeps the first end on a tie, and a distance that is not a number
    // never wins.
    if (d <= radius && d < bestDistance) {
      best = index;
      bestDistance = d;
    }
  }
  return best;
}

int SearchBez(float x, float y, const std::array<board::CurvePoint, 41>& handles,
              const PointPair& ends) {
  return searchBez(x, y, handles, ends, kHandleSearchRadius);
}

int bez_numbers(int index, board::Integer flag, board::Integer type1, board::Integer type2,
                PointPair& points) {
  const int wingers = board::wingersInUse(type1, type2);
  points = {-1, -1};
  if (index < 0 || index >= board::kPointsUsed) return kHandleFree;
  // The segment in use that ends at this point; a point no segment in use
  // uses reports its own segment.
  for (int segment = 0; segment < board::kSegmentCount; ++segment) {
    if (!board::segmentInUse(segment, wingers)) continue;
    const PointPair ends = board::segmentPoints(segment, wingers);
    if (ends[0] == index || ends[1] == index) {
      points = ends;
      break;
    }
  }
  // Clearing the lowest bit gives the even first point of the pair: index 7 reports 6 and 7.
  if (points[0] < 0) points = {index & ~1, (index & ~1) + 1};

  if (board::isInnerStationPoint(index)) return kHandleConstrained;
  const bool winger1Joint = index == board::kWinger1Point || index == board::kWinger1PointCopy;
  const bool winger2Joint = index == board::kWinger2Point || index == board::kWinger2PointCopy;
  if (wingers >= 1 && board::isFlexi(flag) && winger1Joint) return kHandleDouble;
  if (wingers == 2 && winger2Joint) return kHandleDouble;
  return kHandleFree;
}

void fixed_bez(float x, int index, board::BoardRecord& board) {
  if (index < 0 || index >= board::kPointCount || !std::isfinite(x)) return;
  // The slope is read before the handle is changed below, so it belongs to the board as it was
  // passed in.
  const auto slope = compiledShape(board).handleConstraintSlope(index);
  auto& handle = board.BezierHandle[index];
  if (slope) {
    const auto& knot = board.BezierKnot[index];
    // Plan points hold full widths: the half-width slope counts twice.
    const double factor = board::isPlanPoint(index) ? 2.0 : 1.0;
    // With a knot at x 100, Y 40 and a plan slope of 0.05, moving to x 110 gives Y = 40 + 2 * 10 *
    // 0.05 = 41.
    const double y = knot.Y + factor * (static_cast<double>(x) - knot.X) * *slope;
    handle.Y = std::isfinite(y) ? static_cast<float>(y) : knot.Y;
  }
  handle.X = x;
}

}  // namespace kor::shapelib
