#include "core/designer/rebuild_knots.h"

#include <initializer_list>
#include <optional>

#include "core/designer/box_reading.h"
#include "core/designer/curve_flags.h"

namespace kor::designer {

using board::BoardRecord;
using board::CurvePoint;

namespace {

constexpr int kDeckFirstKnot = 12;
constexpr int kRockerFirstKnot = 22;

CurvePoint& knot(BoardRecord& b, int i) { return b.BezierKnot[static_cast<std::size_t>(i)]; }
CurvePoint& handle(BoardRecord& b, int i) { return b.BezierHandle[static_cast<std::size_t>(i)]; }

// Sets the knot pair of an inner station, or the single knot of an end one.
void setStationKnots(BoardRecord& b, int first, int last, int station, int lastStation,
                     CurvePoint p) {
  if (station == 0) {
    knot(b, first) = p;
  } else if (station == lastStation) {
    knot(b, last) = p;
  } else {
    // The inner stations' pairs follow the first knot: station k at 2k - 1 and 2k.
    knot(b, first + 2 * station - 1) = p;
    knot(b, first + 2 * station) = p;
  }
}

void stationKnots(BoardRecord& b) {
  // Plan: stern 0, then the pairs 5/6, 7/8, 9/10 after the winger knots, bow 11.
  knot(b, 0) = {b.PlanPosition[0], b.PlanWidth[0]};
  for (int k = 1; k <= 3; ++k) {
    const CurvePoint p{b.PlanPosition[static_cast<std::size_t>(k)],
                       b.PlanWidth[static_cast<std::size_t>(k)]};
    knot(b, 2 * k + 3) = p;
    knot(b, 2 * k + 4) = p;
  }
  knot(b, 11) = {b.PlanPosition[4], b.PlanWidth[4]};

  for (int k = 0; k <= 5; ++k) {
    const auto s = static_cast<std::size_t>(k);
    const float x = b.FoilPosition[s];
    const float lift = b.FoilLift[s];
    setStationKnots(b, kDeckFirstKnot, kDeckFirstKnot + 9, k, 5, {x, lift + b.FoilThickness[s]});
    setStationKnots(b, kRockerFirstKnot, kRockerFirstKnot + 9, k, 5, {x, lift});
  }
}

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
  w1.position = wingerBox(panel.wing[1], knot(b, 1).X, units, errors);
  if (w1.position == 0) {
    w1 = defaults(0.7);
    w2 = defaults(0.85);
    fillWinger(panel, 0, w1, units);
    fillWinger(panel, 2, w2, units);
  } else {
    w1.width = wingerBox(panel.wing[0], knot(b, 1).Y, units, errors);
    w2.position = wingerBox(panel.wing[3], knot(b, 3).X, units, errors);
    if (w2.position == 0) {
      w2 = defaults(0.85);
      fillWinger(panel, 2, w2, units);
    } else {
      w2.width = wingerBox(panel.wing[2], knot(b, 3).Y, units, errors);
    }
  }
  knot(b, 1) = knot(b, 2) = {w1.position, w1.width};
  knot(b, 3) = knot(b, 4) = {w2.position, w2.width};
}

}  // namespace

bool isConstrainedHandle(int i) {
  return (i >= 5 && i <= 10) || (i >= 13 && i <= 20) || (i >= 23 && i <= 30);
}

std::vector<Error> RebuildKnots(BoardRecord& b, float oldNose, float oldLength,
                                WingersPanel* wingers, units::DisplayUnits units,
                                const KnotRebuild& rebuild) {
  std::vector<Error> errors;
  stationKnots(b);
  if (wingers != nullptr && hasWingers(b)) wingerKnots(b, *wingers, units, errors);

  // A handle whose y is 0 was never placed.
  const auto placed = [&](int i) { return handle(b, i).Y != 0; };

  if (rebuild.resetHandles) {
    const float foilLength = b.FoilPosition[board::kFoilBow];
    for (int i = 0; i < 41; ++i) {
      handle(b, i).X = knot(b, i).X + rebuild.offsets[static_cast<std::size_t>(i)] * foilLength;
    }
  } else {
    // The nose and bow handles go with their stations before they are
    // constrained, so that they end on the tangent at the station's new place.
    if (placed(10)) handle(b, 10).X += b.PlanPosition[board::kPlanNose] - oldNose;
    if (placed(11)) handle(b, 11).X += b.PlanPosition[board::kPlanBow] - oldLength;
  }

  // Only placed handles are constrained: one never placed would be put on the
  // tangent at x 0, far from its station, instead of on its knot.
  if (rebuild.constrainHandle) {
    for (int i = 0; i < 41; ++i) {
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
  unset(0, std::nullopt, b.PlanWidth[board::kPlanStern] >= 0);
  for (int i : {1, 2, 3, 4, 5, 10}) unset(i, std::nullopt, true);
  unset(11, std::nullopt, b.PlanWidth[board::kPlanBow] >= 0);
  unset(12, 0.0f, true);
  for (int i : {13, 20, 21, 30, 31}) unset(i, std::nullopt, true);
  return errors;
}

}  // namespace kor::designer
