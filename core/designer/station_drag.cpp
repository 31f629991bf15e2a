/*
 * Lets the user pick a station or winger knot on the design view and drag it. pickPoint turns a
 * pixel into a PickedPoint, dragPoint writes the pointer position straight into the board and
 * rebuilds the knots for each move, and endPointDrag finishes by sending the board through the
 * panels and the usual recalculation. Between press and release the board may therefore hold
 * values that have not been checked yet.
 */
#include "core/designer/station_drag.h"

#include <cmath>

#include "core/designer/curve_flags.h"
#include "core/designer/design_mode.h"
#include "core/designer/show_board_in_panels.h"

namespace kor::designer {

using board::BoardRecord;

namespace {

// Compares in pixels, so the catch area does not grow or shrink with the scale. The limit is
// strict: a point 0.9 pixels away is hit, one exactly 1 pixel away is not.
bool under(double px, double py, double x, double height, const ViewScale& s) {
  return std::fabs(pixelX(x, s) - px) < 1 && std::fabs(pixelY(height, s) - py) < 1;
}

}  // namespace

// The first match wins, so the order of the tests settles overlaps: a lower station beats a higher
// one, and a plan station beats a winger at the same place.
std::optional<PickedPoint> pickPoint(const BoardRecord& b, double px, double py, const ViewScale& s,
                                     int designMode) {
  if (isPlanDrawingMode(designMode)) {
    for (int i = 0; i <= 4; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (under(px, py, b.PlanPosition[k], b.PlanWidth[k] / 2.0, s)) {
        return PickedPoint{PickedPoint::Kind::PlanStation, i, false};
      }
    }
    if (hasWingers(b) && under(px, py, b.BezierKnot[board::kWinger1Point].X,
                               b.BezierKnot[board::kWinger1Point].Y / 2.0, s)) {
      return PickedPoint{PickedPoint::Kind::Winger1, 0, false};
    }
    if (hasTwoWingers(b) && under(px, py, b.BezierKnot[board::kWinger2Point].X,
                                  b.BezierKnot[board::kWinger2Point].Y / 2.0, s)) {
      return PickedPoint{PickedPoint::Kind::Winger2, 0, false};
    }
    return std::nullopt;
  }
  if (!isFoilDrawingMode(designMode)) return std::nullopt;
  for (int i = 0; i <= 5; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double lift = b.FoilLift[k];
    if (under(px, py, b.FoilPosition[k], lift, s)) {
      return PickedPoint{PickedPoint::Kind::FoilStation, i, true};
    }
    if (under(px, py, b.FoilPosition[k], lift + b.FoilThickness[k], s)) {
      return PickedPoint{PickedPoint::Kind::FoilStation, i, false};
    }
  }
  return std::nullopt;
}

namespace {

// Position k may move to x when it stays strictly between its neighbours.
void moveAlong(float* positions, int k, int last, double x) {
  // The ends have a neighbour on one side only, so leaving early also keeps k - 1 and k + 1 inside
  // the array. A refused move leaves the last accepted position: between neighbours at 30 and 80,
  // a pointer at 85 changes nothing rather than stopping at 80.
  if (k == 0 || k == last) return;
  if (positions[k - 1] < x && x < positions[k + 1]) positions[k] = static_cast<float>(x);
}

// A winger is made of two consecutive knots, first and first + 1, which are kept at the same
// width, and at the same point when moved along.
void dragWinger(BoardRecord& b, int first, double x, double height, bool along) {
  const auto k = static_cast<std::size_t>(first);
  const float width = static_cast<float>(2 * height);
  if (along) {
    const board::CurvePoint to{static_cast<float>(x), width};
    for (std::size_t i : {k, k + 1}) {
      // The old knot must be read before it is overwritten, because the handle moves by the
      // difference. With a knot going from (60, 40) to (65, 44), a handle at (57, 38) ends at (62,
      // 42).
      const board::CurvePoint from = b.BezierKnot[i];
      b.BezierHandle[i].X += to.X - from.X;
      b.BezierHandle[i].Y += to.Y - from.Y;
      b.BezierKnot[i] = to;
    }
  } else {
    for (std::size_t i : {k, k + 1}) {
      b.BezierKnot[i].Y = width;
      b.BezierHandle[i].Y = width;
    }
  }
}

}  // namespace

void dragPoint(BoardRecord& b, const PickedPoint& point, double x, double height,
               DragModifiers modifiers, const KnotRebuild& rebuild) {
  const bool along = modifiers.movesAlong();
  const auto i = static_cast<std::size_t>(point.station);
  switch (point.kind) {
    case PickedPoint::Kind::PlanStation:
      if (along) moveAlong(b.PlanPosition.data(), point.station, board::kPlanBow, x);
      // The width follows the pointer even when the move along the board was refused or not asked
      // for.
      b.PlanWidth[i] = static_cast<float>(2 * height);
      break;
    case PickedPoint::Kind::Winger1:
      dragWinger(b, 1, x, height, along);
      break;
    case PickedPoint::Kind::Winger2:
      dragWinger(b, 3, x, height, along);
      break;
    case PickedPoint::Kind::FoilStation:
      if (along) moveAlong(b.FoilPosition.data(), point.station, board::kFoilBow, x);
      if (point.onRocker) {
        if (point.station != board::kFoilMid) b.FoilLift[i] = static_cast<float>(height);
      } else {
        b.FoilThickness[i] = static_cast<float>(height - b.FoilLift[i]);
      }
      break;
  }
  KnotRebuild keepHandles = rebuild;
  // Without this the rebuild could reset handles, depending on what the caller passed in; a drag
  // overrides that on a copy.
  keepHandles.resetHandles = false;
  RebuildKnots(b, b.PlanPosition[board::kPlanNose], b.PlanPosition[board::kPlanBow], nullptr,
               units::DisplayUnits::Metric, keepHandles);
}

RecalculationResult endPointDrag(PanelValues& values, BoardRecord& current,
                                 board::ListOfUndos& history, const PanelOptions& options,
                                 const KnotRebuild& rebuild) {
  // The boxes must be refilled before they are read. Otherwise the read would take the texts from
  // before the drag and put the old values back into the board.
  values = ShowBoardInPanels(current, options);
  return ReadPanelsIntoCurrentBoard(values, current, history, options, rebuild);
}

}  // namespace kor::designer
