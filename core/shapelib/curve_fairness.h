#pragma once
// How fair a board's lengthwise curves are, measured as a shaper checks them
// with curvature combs and a batten: the curvature either side of each
// station, how far the outline or rocker dips inside its convex hull, how far
// a piece runs past its stations, and the kink where a flexi curve meets its
// neighbour.

#include "core/shapelib/board_shape.h"

namespace kor::shapelib {

struct CurveFairness {
  // Largest ratio of the curvatures on either side of a station where two
  // standard pieces meet (1 is curvature-continuous), and where it is (cm
  // from the stern; plan positions for the outline). Curvatures gentler than
  // a 500 m radius count as that radius.
  double curvatureRatio = 1;
  double ratioAt = 0;
  // Largest distance (cm) of the curve inside its convex hull: the outline
  // below its upper hull, the rocker above its lower hull. The deck line has
  // no single bend direction and is not measured (hasConcavity false).
  bool hasConcavity = false;
  double concavity = 0;
  double concavityAt = 0;
  // Largest distance (cm) a standard piece runs beyond the range of its two
  // stations, and where.
  double overshoot = 0;
  double overshootAt = 0;
  // Largest kink (degrees) where a flexi piece meets its neighbour, at the
  // tail and ahead of it (the winger points are corners by design), and
  // where; no flexi joint gives 0 (hasFlexiJoin false).
  bool hasFlexiJoin = false;
  double joinAngle = 0;
  double joinAt = 0;
  // What a batten shows between stations: the smallest radius (cm) within
  // 2 cm of any station (infinity when the curve is straight there), and the
  // largest turn (degrees) over the last 5 mm of a piece at either end, and
  // where.
  double tightestRadius = 0;
  double tightestAt = 0;
  double endTurn = 0;
  double endTurnAt = 0;
  // Largest curvature ratio where a flexi or stern piece meets a standard
  // piece (where both bend), and where; no such join gives 1 (hasCurveJoin
  // false).
  bool hasCurveJoin = false;
  double joinRatio = 1;
  double joinRatioAt = 0;
};

struct BoardFairness {
  CurveFairness outline, deck, rocker;
};

// Samples every `step` cm (0.25 cm by default).
BoardFairness measureFairness(const BoardShape& shape, double step = 0.25);

// Curvature (1/cm) of a function's graph from its slope and second derivative.
double graphCurvature(double slope, double secondDerivative);

}  // namespace kor::shapelib
