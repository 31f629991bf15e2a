#include "core/scaling/scale_board.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "core/board/board_checks.h"
#include "core/scaling/angle_character.h"
#include "core/scaling/scaling_texts.h"
#include "core/shapelib/rebuild_knots.h"
#include "core/shapelib/rocker_length.h"

namespace kor::scaling {

using board::BoardRecord;
using board::Single;

namespace {

// Index 0 picks the first of a station's points on the line; the number serves both BezierKnot and
// BezierHandle.
constexpr int kDeckStart = board::deckStationPoints(board::kFoilStern)[0];
constexpr int kDeckEnd = board::deckStationPoints(board::kFoilBow)[0];
constexpr int kRockerStart = board::rockerStationPoints(board::kFoilStern)[0];
constexpr int kRockerEnd = board::rockerStationPoints(board::kFoilBow)[0];

// The product is formed in double and narrowed to Single once.
Single scaled(Single value, double ratio) { return static_cast<Single>(value * ratio); }

// The end handles of a line keep their heights above their knots.
void keepHandleHeights(BoardRecord& b, const BoardRecord& old, std::initializer_list<int> points) {
  for (const int p : points) {
    const auto i = static_cast<std::size_t>(p);
    if (!board::isHandlePlaced(old, p)) continue;  // it stays on its knot
    b.BezierHandle[i].Y = b.BezierKnot[i].Y + (old.BezierHandle[i].Y - old.BezierKnot[i].Y);
  }
}

void rebuild(BoardRecord& b, const BoardRecord& old, const shapelib::KnotRebuild& how = {}) {
  shapelib::RebuildKnots(b, old.PlanPosition[board::kPlanNose], old.PlanPosition[board::kPlanBow],
                         how);
}

// Where a mid station goes when its board length changes: it keeps its
// percentage of the length or its offset from the middle.
Single midStation(Single position, Single oldLength, Single newLength,
                  units::MidPointDisplay display) {
  // For a station at 60 when the length goes from 200 to 220, Percent gives 66 and the offset from
  // the middle gives 60 - 100 + 110 = 70.
  if (display == units::MidPointDisplay::Percent) {
    // A zero length has no percentage to keep and would divide by zero.
    if (oldLength == 0) return position;
    return static_cast<Single>(static_cast<double>(position) / oldLength * newLength);
  }
  return static_cast<Single>(position - oldLength / 2.0 + newLength / 2.0);
}

// Gives the outline the plan length `plan`, or (when none is given) the
// length over the board's rocker line as it now stands (2D scale mode), or
// `fallback` where that cannot be measured: the nose keeps its distance from
// the bow, the mid station its place as its box shows it, and the plan
// angles their character.
void fitPlanLength(BoardRecord& b, const BoardRecord& old, const shapelib::KnotRebuild& how,
                   const ScaleSettings& settings, const AngleSlopes& before, Single fallback,
                   std::optional<Single> plan) {
  using namespace board;
  if (!plan) {
    BoardRecord rocker = b;
    rebuild(rocker, old, how);
    keepHandleHeights(rocker, old, {kRockerStart, kRockerEnd});
    const auto overRocker = shapelib::rockerLineLength(rocker);
    plan = overRocker ? static_cast<Single>(*overRocker) : fallback;
  }
  const Single oldPlan = old.PlanPosition[kPlanBow];
  b.PlanPosition[kPlanBow] = *plan;
  b.PlanPosition[kPlanNose] = *plan - (oldPlan - old.PlanPosition[kPlanNose]);
  b.PlanPosition[kPlanMid] =
      midStation(old.PlanPosition[kPlanMid], oldPlan, *plan, settings.midDisplay);
  keepAngleCharacter(b, before, {AdaptedAngle::PlanTail, AdaptedAngle::PlanNose});
}

void scaleLength(BoardRecord& b, const BoardRecord& old, double ratio,
                 const ScaleSettings& settings) {
  using namespace board;
  const Single oldFoil = old.FoilPosition[kFoilBow];
  shapelib::KnotRebuild how;
  how.resetHandles = true;
  for (int i = 0; i < kPointCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    how.offsets[k] = oldFoil == 0 ? 0.0f : (old.BezierHandle[k].X - old.BezierKnot[k].X) / oldFoil;
  }

  const Single foil = scaled(oldFoil, ratio);
  b.FoilPosition[kFoilBow] = foil;
  b.FoilPosition[kFoilEntry] = scaled(old.FoilPosition[kFoilEntry], ratio);
  b.FoilPosition[kFoilNose] = foil - (oldFoil - old.FoilPosition[kFoilNose]);
  b.FoilPosition[kFoilMid] =
      midStation(old.FoilPosition[kFoilMid], oldFoil, foil, settings.midDisplay);

  // The angles are adapted on the stations where they end up: the foil's
  // first, as the rocker line they shape is measured next.
  const AngleSlopes before = angleSlopes(old);
  keepAngleCharacter(b, before,
                     {AdaptedAngle::KickTail, AdaptedAngle::KickEntry, AdaptedAngle::KickNose,
                      AdaptedAngle::DeckTail, AdaptedAngle::DeckEntry, AdaptedAngle::DeckNose});

  // In 3D scale mode the plan length is the foil length; in 2D it is the
  // length over the scaled rocker line.
  fitPlanLength(b, old, how, settings, before, scaled(old.PlanPosition[kPlanBow], ratio),
                isSet(old.ScaleMode3D) ? std::optional<Single>(foil) : std::nullopt);
  rebuild(b, old, how);
  keepHandleHeights(b, old, {kRockerStart, kRockerEnd, kDeckStart, kDeckEnd});
}

// Scales widths in place, which works because b is still a plain copy of the old board. The handle
// heights need no restoring here, as the plan handles scale along with their knots.
void scaleWidth(BoardRecord& b, const BoardRecord& old, double ratio) {
  for (Single& w : b.PlanWidth) w = scaled(w, ratio);
  // Done before the rebuild, so that it starts from points that already match the new widths.
  for (int i = 0; i < board::kPlanPointCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    b.BezierKnot[k].Y = scaled(b.BezierKnot[k].Y, ratio);
    b.BezierHandle[k].Y = scaled(b.BezierHandle[k].Y, ratio);
  }
  keepAngleCharacter(b, angleSlopes(old), {AdaptedAngle::PlanTail, AdaptedAngle::PlanNose});
  rebuild(b, old);
}

void scaleThickness(BoardRecord& b, const BoardRecord& old, double ratio) {
  for (Single& t : b.FoilThickness) t = scaled(t, ratio);
  keepAngleCharacter(b, angleSlopes(old),
                     {AdaptedAngle::DeckTail, AdaptedAngle::DeckEntry, AdaptedAngle::DeckNose});
  rebuild(b, old);
  // Only the deck line's ends are restored, since no lift has changed.
  keepHandleHeights(b, old, {kDeckStart, kDeckEnd});
}

void scaleRocker(BoardRecord& b, const BoardRecord& old, double ratio,
                 const ScaleSettings& settings) {
  for (int s = 0; s < board::kFoilStationCount; ++s) {
    if (s == board::kFoilMid) continue;
    Single& lift = b.FoilLift[static_cast<std::size_t>(s)];
    lift = scaled(lift, ratio);
  }
  const AngleSlopes before = angleSlopes(old);
  keepAngleCharacter(b, before,
                     {AdaptedAngle::KickTail, AdaptedAngle::KickEntry, AdaptedAngle::KickNose,
                      AdaptedAngle::DeckTail, AdaptedAngle::DeckEntry, AdaptedAngle::DeckNose});
  // In 2D scale mode the outline is measured along the rocker line: a new
  // rocker gives it a new plan length, as a new board length does.
  if (!board::isSet(old.ScaleMode3D)) {
    fitPlanLength(b, old, {}, settings, before, old.PlanPosition[board::kPlanBow], std::nullopt);
  }
  rebuild(b, old);
  keepHandleHeights(b, old, {kRockerStart, kRockerEnd, kDeckStart, kDeckEnd});
}

}  // namespace

Result<BoardRecord> scaleBoard(const BoardRecord& board, ScaleDimension dimension, double percent,
                               const ScaleSettings& settings) {
  if (!(percent > 0) || !std::isfinite(percent)) {
    return Error{std::string(kPercentageAboveZero), std::string(kScalingWarningTitle)};
  }
  const double ratio = percent / 100.0;
  BoardRecord b = board;
  switch (dimension) {
    case ScaleDimension::Length:
      scaleLength(b, board, ratio, settings);
      break;
    case ScaleDimension::Width:
      scaleWidth(b, board, ratio);
      break;
    case ScaleDimension::Thickness:
      scaleThickness(b, board, ratio);
      break;
    case ScaleDimension::Rocker:
      scaleRocker(b, board, ratio, settings);
      break;
  }
  if (const auto failed = board::CheckBoard(b)) return board::checkError(*failed);
  return b;
}

}  // namespace kor::scaling
