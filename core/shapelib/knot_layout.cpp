/*
 * Turns station values into knot positions: a station's x and width or height become one point,
 * written to each index the layout gives for that station, so those knots coincide. Winger copies
 * come last.
 */
#include "core/shapelib/knot_layout.h"

namespace kor::shapelib {

using board::CurvePoint;

void placeStationKnots(board::BoardRecord& record) {
  auto& knots = record.BezierKnot;
  const auto place = [&](board::PointPair points, CurvePoint p) {
    for (const int i : points) knots[static_cast<std::size_t>(i)] = p;
  };
  for (int station = 0; station < board::kPlanStationCount; ++station) {
    const auto s = static_cast<std::size_t>(station);
    place(board::planStationPoints(station), {record.PlanPosition[s], record.PlanWidth[s]});
  }
  for (int station = 0; station < board::kFoilStationCount; ++station) {
    const auto s = static_cast<std::size_t>(station);
    const float x = record.FoilPosition[s];
    const float lift = record.FoilLift[s];
    // A lift of 2 and a thickness of 6 put the deck knots at 8 and the rocker knots at 2, at the
    // same x.
    place(board::deckStationPoints(station), {x, lift + record.FoilThickness[s]});
    place(board::rockerStationPoints(station), {x, lift});
  }
}

void placeKnots(board::BoardRecord& record) {
  placeStationKnots(record);
  // With wingers off, the copies keep what they held.
  if (board::isSet(record.HasWingers)) {
    auto& knots = record.BezierKnot;
    knots[board::kWinger1PointCopy] = knots[board::kWinger1Point];
    knots[board::kWinger2PointCopy] = knots[board::kWinger2Point];
  }
}

}  // namespace kor::shapelib
