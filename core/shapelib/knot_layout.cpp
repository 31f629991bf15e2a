#include "core/shapelib/knot_layout.h"

namespace kor::shapelib {

void placeKnots(board::BoardRecord& record) {
  auto& knots = record.BezierKnot;
  const auto plan = [&](int station) {
    return board::CurvePoint{record.PlanPosition[station], record.PlanWidth[station]};
  };
  knots[0] = plan(0);
  knots[5] = knots[6] = plan(1);
  knots[7] = knots[8] = plan(2);
  knots[9] = knots[10] = plan(3);
  knots[11] = plan(4);
  if (board::isSet(record.HasWingers)) {
    knots[2] = knots[1];
    knots[4] = knots[3];
  }
  for (int station = 0; station < 6; ++station) {
    const float x = record.FoilPosition[station];
    const float lift = record.FoilLift[station];
    const float deck = lift + record.FoilThickness[station];
    // Station k is the end of segment k - 1 and the start of segment k.
    if (station > 0) {
      knots[kDeckPointFirst + 2 * station - 1] = {x, deck};
      knots[kRockerPointFirst + 2 * station - 1] = {x, lift};
    }
    if (station < 5) {
      knots[kDeckPointFirst + 2 * station] = {x, deck};
      knots[kRockerPointFirst + 2 * station] = {x, lift};
    }
  }
}

}  // namespace kor::shapelib
