#include "core/shapelib/curve_control.h"

#include <cmath>
#include <limits>

#include "core/shapelib/knot_layout.h"
#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {

namespace {

constexpr int kHandleCount = 41;

PointPair segmentEnds(int segment, bool wingers, bool twoWingers) {
  if (segment < 0 || segment >= kSegmentCount) return {-1, -1};
  if (segment == kSegSternTail) return {0, wingers ? 1 : 5};
  if (segment == kSegWinger1 && wingers && !twoWingers) return {2, 5};
  return {2 * segment, 2 * segment + 1};
}

bool segmentActive(int segment, bool wingers, bool twoWingers) {
  if (segment == kSegWinger1) return wingers;
  if (segment == kSegWinger2) return twoWingers;
  return segment >= 0 && segment < kSegmentCount;
}

}  // namespace

void bezEnds(int group, board::Integer /*flag*/, board::Integer type1, board::Integer type2,
             PointPair& ends) {
  const bool wingers = board::isSet(type1);
  ends = group < 0 ? PointPair{-1, -1} : segmentEnds(group / 2, wingers, wingers && type2 == 2);
}

int searchBez(double x, double y, const std::array<board::CurvePoint, 41>& handles,
              const PointPair& ends, double radius) {
  int best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const int index : ends) {
    if (index < 0 || index >= kHandleCount) continue;
    const auto& h = handles[index];
    const double scale = isPlanPoint(index) ? 0.5 : 1.0;  // plan widths are drawn halved
    const double d = std::hypot(x - h.X, scale * (y - h.Y));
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
  const bool wingers = board::isSet(type1);
  const bool twoWingers = wingers && type2 == 2;
  points = {-1, -1};
  if (index < 0 || index >= kPointsUsed) return kHandleFree;
  // The active segment that ends at this point; a point no active segment
  // uses reports its own segment.
  for (int segment = 0; segment < kSegmentCount; ++segment) {
    if (!segmentActive(segment, wingers, twoWingers)) continue;
    const PointPair ends = segmentEnds(segment, wingers, twoWingers);
    if (ends[0] == index || ends[1] == index) {
      points = ends;
      break;
    }
  }
  if (points[0] < 0) points = {index & ~1, (index & ~1) + 1};

  if ((index >= 5 && index <= 10) || (index >= 13 && index <= 20) || (index >= 23 && index <= 30)) {
    return kHandleConstrained;
  }
  if (wingers && board::isSet(flag) && (index == 1 || index == 2)) return kHandleDouble;
  if (twoWingers && (index == 3 || index == 4)) return kHandleDouble;
  return kHandleFree;
}

void fixed_bez(float x, int index, board::BoardRecord& board) {
  if (index < 0 || index >= kHandleCount || !std::isfinite(x)) return;
  const auto slope = compiledShape(board).handleConstraintSlope(index);
  auto& handle = board.BezierHandle[index];
  if (slope) {
    const auto& knot = board.BezierKnot[index];
    // Plan points hold full widths: the half-width slope counts twice.
    const double factor = isPlanPoint(index) ? 2.0 : 1.0;
    const double y = knot.Y + factor * (static_cast<double>(x) - knot.X) * *slope;
    handle.Y = std::isfinite(y) ? static_cast<float>(y) : knot.Y;
  }
  handle.X = x;
}

}  // namespace kor::shapelib
