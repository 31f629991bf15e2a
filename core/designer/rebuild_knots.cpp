#include "core/designer/rebuild_knots.h"

#include <initializer_list>
#include <optional>

#include "core/designer/box_reading.h"
#include "core/designer/curve_flags.h"
#include "core/shapelib/knot_layout.h"

namespace kor::designer {

using board::BoardRecord;
using board::CurvePoint;

namespace {

constexpr int kPlanSternPoint = board::planStationPoints(board::kPlanStern)[0];
constexpr int kTailEnd = board::planStationPoints(board::kPlanTail)[0];
constexpr int kNoseBowStart = board::planStationPoints(board::kPlanNose)[1];
constexpr int kPlanBowPoint = board::planStationPoints(board::kPlanBow)[0];

CurvePoint& knot(BoardRecord& b, int i) { return b.BezierKnot[static_cast<std::size_t>(i)]; }
CurvePoint& handle(BoardRecord& b, int i) { return b.BezierHandle[static_cast<std::size_t>(i)]; }

struct WingerPoint {
  float position = 0;
  float width = 0;
};

void fillWinger(WingersPanel& panel, int first, WingerPoint p, units::DisplayUnits units) {
  panel.wing[static_cast<std::size_t>(first)].fill(
      units::FormatLength(units, units::LengthKind::Short, p.width));
  panel.wing[static_cast<std::size_t>(first + 1)].fill(
      units::FormatLength(units, units::LengthKind::Short, p.position));
}

// A winger box, or the knot's value when it cannot be read; the box then
// shows that value again.
float wingerBox(PanelBox& box, float exact, units::DisplayUnits units, std::vector<Error>& errors) {
  const auto value = readLengthBox(box, exact, units::ParseContext::Short, 0, 0, errors);
  if (value) return *value;
  box.fill(units::FormatLength(units, units::LengthKind::Short, exact));
  return exact;
}

void wingerKnots(BoardRecord& b, WingersPanel& panel, units::DisplayUnits units,
                 std::vector<Error>& errors) {
  const float tailPosition = b.PlanPosition[board::kPlanTail];
  const float tailWidth = b.PlanWidth[board::kPlanTail];
  const auto defaults = [&](double ratio) {
    return WingerPoint{static_cast<float>(ratio * tailPosition),
                       static_cast<float>(ratio * tailWidth)};
  };

  WingerPoint w1;
  WingerPoint w2;
  w1.position = wingerBox(panel.wing[1], knot(b, board::kWinger1Point).X, units, errors);
  if (w1.position == 0) {
    w1 = defaults(0.7);
    w2 = defaults(0.85);
    fillWinger(panel, 0, w1, units);
    fillWinger(panel, 2, w2, units);
  } else {
    w1.width = wingerBox(panel.wing[0], knot(b, board::kWinger1Point).Y, units, errors);
    w2.position = wingerBox(panel.wing[3], knot(b, board::kWinger2Point).X, units, errors);
    if (w2.position == 0) {
      w2 = defaults(0.85);
      fillWinger(panel, 2, w2, units);
    } else {
      w2.width = wingerBox(panel.wing[2], knot(b, board::kWinger2Point).Y, units, errors);
    }
  }
  knot(b, board::kWinger1Point) = knot(b, board::kWinger1PointCopy) = {w1.position, w1.width};
  knot(b, board::kWinger2Point) = knot(b, board::kWinger2PointCopy) = {w2.position, w2.width};
}

}  // namespace

bool isConstrainedHandle(int i) { return board::isInnerStationPoint(i); }

std::vector<Error> RebuildKnots(BoardRecord& b, float oldNose, float oldLength,
                                WingersPanel* wingers, units::DisplayUnits units,
                                const KnotRebuild& rebuild) {
  std::vector<Error> errors;
  shapelib::placeStationKnots(b);
  if (wingers != nullptr && hasWingers(b)) wingerKnots(b, *wingers, units, errors);

  // A handle whose y is 0 was never placed.
  const auto placed = [&](int i) { return handle(b, i).Y != 0; };

  if (rebuild.resetHandles) {
    const float foilLength = b.FoilPosition[board::kFoilBow];
    for (int i = 0; i < board::kPointCount; ++i) {
      handle(b, i).X = knot(b, i).X + rebuild.offsets[static_cast<std::size_t>(i)] * foilLength;
    }
  } else {
    // The nose and bow handles go with their stations before they are
    // constrained, so that they end on the tangent at the station's new place.
    if (placed(kNoseBowStart))
      handle(b, kNoseBowStart).X += b.PlanPosition[board::kPlanNose] - oldNose;
    if (placed(kPlanBowPoint))
      handle(b, kPlanBowPoint).X += b.PlanPosition[board::kPlanBow] - oldLength;
  }

  // Only placed handles are constrained: one never placed would be put on the
  // tangent at x 0, far from its station, instead of on its knot.
  if (rebuild.constrainHandle) {
    for (int i = 0; i < board::kPointCount; ++i) {
      if (isConstrainedHandle(i) && placed(i)) rebuild.constrainHandle(handle(b, i).X, i, b);
    }
  }

  // Handles never placed sit on their knots.
  const auto unset = [&](int i, std::optional<float> x, bool takeY) {
    if (placed(i)) return;
    CurvePoint& h = handle(b, i);
    h.X = x.value_or(knot(b, i).X);
    if (takeY) h.Y = knot(b, i).Y;
  };
  // The plan's stern, winger and tail-end points, its nose-bow start and bow;
  // the deck's stern (at x 0), tail end, nose-bow start and bow; the rocker's
  // nose-bow start and bow.
  unset(kPlanSternPoint, std::nullopt, b.PlanWidth[board::kPlanStern] >= 0);
  for (int i : {board::kWinger1Point, board::kWinger1PointCopy, board::kWinger2Point,
                board::kWinger2PointCopy, kTailEnd, kNoseBowStart}) {
    unset(i, std::nullopt, true);
  }
  unset(kPlanBowPoint, std::nullopt, b.PlanWidth[board::kPlanBow] >= 0);
  unset(board::deckStationPoints(board::kFoilStern)[0], 0.0f, true);
  for (int i :
       {board::deckStationPoints(board::kFoilTail)[0],
        board::deckStationPoints(board::kFoilNose)[1], board::deckStationPoints(board::kFoilBow)[0],
        board::rockerStationPoints(board::kFoilNose)[1],
        board::rockerStationPoints(board::kFoilBow)[0]}) {
    unset(i, std::nullopt, true);
  }
  return errors;
}

}  // namespace kor::designer
