#pragma once
// SPLINE_Y: a value on a short shaper's curve given by two or three points and
// its end angles, as the older foil description held its rocker and deck lines.

#include <span>

#include "core/board/board_record.h"

namespace kor::board {

// The largest n that SPLINE_Y takes; the board files use 2 or 3.
constexpr int kSplineMaxPoints = 16;

// y at x on the cubic spline through the points (xs[i], ys[i]), i = 1..n
// (index 0 of both arrays is unused). The curve is piecewise cubic (Hermite)
// with continuous slope and curvature at the inner points. Each end is either
// clamped to a given angle or free:
//   startFlag set (non-zero): slope tan(a1) at the first point, else the curve
//     leaves the first point without curvature (a natural end);
//   endFlag set (non-zero): slope tan(a2) at the last point, else natural.
// Angles are radians. x outside [xs[1], xs[n]] extends the end piece.
// Returns 0 when n is outside 2..kSplineMaxPoints, an array is too short or the
// xs do not strictly increase.
Single SPLINE_Y(Single x, int n, std::span<const Single> xs, std::span<const Single> ys,
                Integer startFlag, Integer endFlag, Single a1, Single a2);

}  // namespace kor::board
