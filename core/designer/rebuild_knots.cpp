/*
 * Brings the winger boxes into the board's winger knots, then has shapelib rebuild the knots from
 * the stations. Winger positions are read before widths, because a position of 0 asks for defaults
 * and makes the width box irrelevant. A box that was defaulted or could not be read is refilled
 * with the value used, so that panel and knots agree.
 */
#include "core/designer/rebuild_knots.h"

#include "core/designer/box_reading.h"
#include "core/designer/curve_flags.h"

namespace kor::designer {

using board::BoardRecord;
using board::CurvePoint;

namespace {

CurvePoint& knot(BoardRecord& b, int i) { return b.BezierKnot[static_cast<std::size_t>(i)]; }

struct WingerPoint {
  float position = 0;
  float width = 0;
};

// Each winger has its width box first and its position box next: boxes 0 and 1 for winger 1, 2 and
// 3 for winger 2.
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
  // With the tail at 30 and 36 wide, winger 1 gets position 21 and width 25.2, winger 2 gets 25.5
  // and 30.6.
  const auto defaults = [&](double ratio) {
    return WingerPoint{static_cast<float>(ratio * tailPosition),
                       static_cast<float>(ratio * tailWidth)};
  };

  WingerPoint w1;
  WingerPoint w2;
  w1.position = wingerBox(panel.wing[1], knot(b, board::kWinger1Point).X, units, errors);
  // Resets both wingers, so the winger 2 boxes are overwritten unread. An unreadable position box
  // also lands here when its knot stands at 0.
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
  // Each winger is held in two knots, which must be set together to stay equal.
  knot(b, board::kWinger1Point) = knot(b, board::kWinger1PointCopy) = {w1.position, w1.width};
  knot(b, board::kWinger2Point) = knot(b, board::kWinger2PointCopy) = {w2.position, w2.width};
}

}  // namespace

std::vector<Error> RebuildKnots(BoardRecord& b, float oldNose, float oldLength,
                                WingersPanel* wingers, units::DisplayUnits units,
                                const KnotRebuild& rebuild) {
  std::vector<Error> errors;
  // The station knots never overlap the winger knots, so the wingers can be
  // read before the stations are placed.
  if (wingers != nullptr && hasWingers(b)) wingerKnots(b, *wingers, units, errors);
  // Runs even when the wingers are skipped; the messages returned come from winger boxes alone.
  shapelib::RebuildKnots(b, oldNose, oldLength, rebuild);
  return errors;
}

}  // namespace kor::designer
