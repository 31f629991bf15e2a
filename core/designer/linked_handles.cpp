/*
 * Finds which handle must turn when one side of a smooth joint is dragged, and turns it in the
 * board. LinkedHandles chooses the pair, and its first member is the handle ReaimLinkedHandle
 * expects as linked.
 */
#include "core/designer/linked_handles.h"

#include <cmath>
#include <numbers>

namespace kor::designer {

LinkedPair LinkedHandles(int handle, board::Integer flag, board::Integer winger1,
                         board::Integer wingerCount) {
  if (handle >= 6 || !board::isSet(winger1)) return {};
  // A straight stern still leaves the two-winger rows for handles 3 and 4.
  const bool sternFlexi = board::isFlexi(flag);
  if (sternFlexi && wingerCount == 1 && handle == 1) return {2, 5};
  if (sternFlexi && wingerCount == 2 && handle == 1) return {2, 3};
  if (sternFlexi && handle == 2) return {1, 0};
  if (wingerCount == 2 && handle == 3) return {4, 5};
  if (wingerCount == 2 && handle == 4) return {3, 2};
  return {};
}

void ReaimLinkedHandle(board::BoardRecord& board, int moved, int linked, double x, double y) {
  const board::CurvePoint movedKnot = board.BezierKnot[static_cast<std::size_t>(moved)];
  const board::CurvePoint linkedKnot = board.BezierKnot[static_cast<std::size_t>(linked)];
  board::CurvePoint& handle = board.BezierHandle[static_cast<std::size_t>(linked)];
  if (handle.X == linkedKnot.X || handle.Y == linkedKnot.Y) return;
  // Heights from the centre line: half the stored widths.
  const double movedKnotY = movedKnot.Y / 2.0;
  if (x == movedKnot.X || y == movedKnotY) return;

  const double dx = static_cast<double>(handle.X) - linkedKnot.X;
  const double dy = (static_cast<double>(handle.Y) - linkedKnot.Y) / 2;
  const double r = std::hypot(dx, dy);
  // atan covers only directions towards larger x, so half a turn is added when the moved handle
  // lies that way. Offsets (3, 3) give 45 + 180 = 225 degrees, the opposite side.
  double angle = std::atan((y - movedKnotY) / (x - movedKnot.X));
  if (x > movedKnot.X) angle += std::numbers::pi;
  handle.X = static_cast<float>(linkedKnot.X + r * std::cos(angle));
  handle.Y = static_cast<float>((linkedKnot.Y / 2.0 + r * std::sin(angle)) * 2);
}

}  // namespace kor::designer
