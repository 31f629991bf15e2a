#pragma once
// Builds a lengthwise curve through the stations of the outline, the deck or
// the rocker.
//
// Each station carries a height (or half-width) and either a fixed slope (a
// typed angle, the wide point's 0, or a slope forced by a neighbouring piece)
// or a free one. The pieces between stations are:
//  - Standard: a quintic Hermite piece through the two stations with their
//    slopes and second derivatives;
//  - Bezier: a flexi curve, the cubic Bezier of the two stations and two
//    handles;
//  - Power: the elliptical curve y = y0 + c (x - x0)^p, which also fixes the
//    slope at its far end.
// The free slopes and the stations' second derivatives are those of the
// fairing programme (fairing_programme.h): the least bending change that
// keeps every piece running and bending the way its stations do, meeting the
// flexi and stern pieces with their own slope and curvature.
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
};

enum class PieceKind : std::uint8_t { Standard, Bezier, Power };

struct CurvePiece {
  PieceKind kind = PieceKind::Standard;
  Point2 handle0{};       // Bezier: control point next to the first station
  Point2 handle1{};       // Bezier: control point next to the second station
  double exponent = 1.0;  // Power
};

// pieces.size() must be stations.size() - 1; slopes (same size as stations)
// receives the slope the curve has at each station. bendSign +1 (a rocker,
// bending up) or -1 (an outline, bending in) keeps the standard pieces from
// bending the other way wherever the stations bend that way; 0 lets each
// piece bend the way its stations ask.
PiecewiseCurve buildStationCurve(std::span<const CurveStation> stations,
                                 std::span<const CurvePiece> pieces, std::span<double> slopes,
                                 int bendSign = 0);

}  // namespace kor::shapelib
