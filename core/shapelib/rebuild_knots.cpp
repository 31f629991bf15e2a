#include "core/shapelib/rebuild_knots.h"

#include <initializer_list>
#include <optional>

#include "core/shapelib/knot_layout.h"

namespace kor::shapelib {

using board::BoardRecord;
using board::CurvePoint;

namespace {

constexpr int kPlanSternPoint = board::planStationPoints(board::kPlanStern)[0];
constexpr int kTailEnd = board::planStationPoints(board::kPlanTail)[0];
constexpr int kNoseBowStart = board::planStationPoints(board::kPlanNose)[1];
constexpr int kPlanBowPoint = board::planStationPoints(board::kPlanBow)[0];

CurvePoint& knot(BoardRecord& b, int i) { return b.BezierKnot[static_cast<std::size_t>(i)]; }
CurvePoint& handle(BoardRecord& b, int i) { return b.BezierHandle[static_cast<std::size_t>(i)]; }

}  // namespace

bool isConstrainedHandle(int i) { return board::isInnerStationPoint(i); }

void RebuildKnots(BoardRecord& b, float oldNose, float oldLength, const KnotRebuild& rebuild) {
  placeStationKnots(b);

  const auto placed = [&b](int i) { return board::isHandlePlaced(b, i); };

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
}

}  // namespace kor::shapelib
