#pragma once
// Builds a lengthwise curve through the stations of the outline, the deck or
// the rocker.
//
// Each station carries a height (or half-width) and either a fixed slope (a
// typed angle, the wide point's 0, or a slope forced by a neighbouring piece)
// or a free one. The pieces between stations are:
//  - Standard: a cubic Hermite piece through the two stations with their
//    slopes;
//  - Bezier: a flexi curve, the cubic Bezier of the two stations and two
//    handles;
//  - Power: the elliptical curve y = y0 + c (x - x0)^p, which also fixes the
//    slope at its far end.
// Free slopes are chosen for a fair curve: a weighted least-squares fit of
// curvature continuity at every station between two standard pieces and of
// evenly bending (parabolic) end pieces, the weights evening out the ratio of
// the curvatures. Slopes that would let a piece overshoot its stations are
// held at their bounds and the rest solved again; with a bend direction given,
// pieces are kept from bending against it. Pieces whose fixed slopes are still
// too steep get shortened control arms (CurveSegment::hermite). The README
// describes the method.
// buildFairStationCurve is the same curve made by one fairing programme
// instead (fairing_programme.h): quintic pieces, C2 at every station, the
// least bending change that keeps every piece running and bending the way its
// stations do, meeting the flexi and stern pieces with their own slope and
// curvature. BoardShape uses it when asked for CurveEngine::Fair.
// Stations must stand in strictly increasing x; at most 8 stations.

#include <cstdint>
#include <span>

#include "core/shapelib/piecewise_curve.h"

namespace kor::shapelib {

struct CurveStation {
  double x = 0;
  double y = 0;
  bool slopeFixed = false;
  double slope = 0;  // dy/dx, used when slopeFixed
  // The slope is fixed because the user typed it: the curve holds it, but the
  // weights that even out the curvature are found as if it were free, so
  // typing the slope the curve already has changes nothing.
  bool typed = false;
};

enum class PieceKind : std::uint8_t { Standard, Bezier, Power };

struct CurvePiece {
  PieceKind kind = PieceKind::Standard;
  Point2 handle0{};       // Bezier: control point next to the first station
  Point2 handle1{};       // Bezier: control point next to the second station
  double exponent = 1.0;  // Power
};

// pieces.size() must be stations.size() - 1; slopes (same size as stations)
// receives the slope used at each station. bendSign +1 (a rocker, bending up)
// or -1 (an outline, bending in) keeps the standard pieces from bending the
// other way wherever the stations bend that way; 0 leaves the bend free.
PiecewiseCurve buildStationCurve(std::span<const CurveStation> stations,
                                 std::span<const CurvePiece> pieces, std::span<double> slopes,
                                 int bendSign = 0);
// The same contract; `typed` is not read (a fixed slope is a fixed slope).
PiecewiseCurve buildFairStationCurve(std::span<const CurveStation> stations,
                                     std::span<const CurvePiece> pieces, std::span<double> slopes,
                                     int bendSign = 0);

// Which construction a BoardShape builds its lengthwise curves with.
enum class CurveEngine : std::uint8_t { Classic, Fair };

}  // namespace kor::shapelib
