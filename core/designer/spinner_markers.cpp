/*
 * Works out where to draw the marker for a clicked spinner and in which colour. spinnerMarker
 * first reads a copy of the boxes into a temporary board, then picks the station or winger knot
 * that belongs to the clicked box and builds the marker from that board. Neither the caller's
 * boxes nor its board change. Point and pair markers leave here scaled to pixels, while angle
 * markers stay in centimetres and radians.
 */
#include "core/designer/spinner_markers.h"

#include <cmath>

#include "core/board/foil_angles.h"
#include "core/designer/read_panels_into_board.h"

namespace kor::designer {

using board::BoardRecord;

canvas::Color foilPointColour(int station) {
  switch (station) {
    case board::kFoilStern:
    case board::kFoilTail:
    case board::kFoilMid:
      return PointColours[static_cast<std::size_t>(station)];
    case board::kFoilEntry:
      return canvas::colors::kGrey;
    // The entry exists only on the foil, so from here on foil and plan numbers part: the nose is
    // foil station 4 but plan colour 3.
    case board::kFoilNose:
      return PointColours[3];
    default:
      return PointColours[4];
  }
}

std::optional<SpinnerMarker> spinnerMarker(const PanelValues& values, BoxRef ref,
                                           const BoardRecord& board, const PanelOptions& options,
                                           const ViewScale& scale) {
  // The index in ref is used on the board's arrays further down without another check, so this
  // test has to come first.
  if (findBox(values, ref) == nullptr) return std::nullopt;
  // The boxes as the board would take them; messages and checks do not matter
  // to a marker.
  PanelValues copy = values;
  KnotRebuild rebuild;
  rebuild.constrainHandle = nullptr;
  const BoardRecord b = ReadPanelsIntoBoard(copy, board, options, rebuild).board;

  const int i = ref.index;
  const auto k = static_cast<std::size_t>(i);
  const auto point = [&](double x, double height, canvas::Color colour, int slot) {
    SpinnerMarker m;
    m.kind = SpinnerMarker::Kind::Point;
    m.slot = slot;
    m.x = x * scale.xScale;
    m.y = height * scale.yScale;
    m.colour = colour;
    return m;
  };
  const auto angle = [&](double x, double y, double length, double radians, canvas::Color colour) {
    SpinnerMarker m;
    m.kind = SpinnerMarker::Kind::Angle;
    m.slot = i;
    m.x = x;
    m.y = y;
    m.length = length;
    m.angle = radians;
    m.colour = colour;
    return m;
  };
  // Foil heights: the mid is the zero-lift point.
  const double lift = i == board::kFoilMid ? 0.0 : static_cast<double>(b.FoilLift[k]);
  // The deck height is the rocker height plus the thickness: a lift of 2 and a thickness of 5 put
  // the deck at 7.
  const double deck = lift + b.FoilThickness[k];
  const double planLength = b.PlanPosition[board::kPlanBow];
  const double foilLength = b.FoilPosition[board::kFoilBow];

  switch (ref.panel) {
    case Panel::PlanLengths:
      // Boxes 0 and 4 hold the stern position and the board length, which get no marker here; the
      // Widths panel marks its stations without this restriction.
      if (i < 1 || i > 3) return std::nullopt;
      return point(b.PlanPosition[k], b.PlanWidth[k] / 2.0, PointColours[k], i);
    case Panel::Widths:
      return point(b.PlanPosition[k], b.PlanWidth[k] / 2.0, PointColours[k], i);
    case Panel::Wingers: {
      // Boxes 0 and 1 are width and position of winger 1, boxes 2 and 3 those of winger 2, so both
      // boxes of a pair move the same marker. Y holds the full width: 50 is drawn at height 25.
      const std::size_t knot = i < 2 ? 1 : 3;
      const int slot = i < 2 ? 5 : 6;
      return point(b.BezierKnot[knot].X, b.BezierKnot[knot].Y / 2.0,
                   PointColours[static_cast<std::size_t>(slot)], slot);
    }
    case Panel::Thickness:
      return point(b.FoilPosition[k], deck, foilPointColour(i), i);
    case Panel::FoilLengths:
    case Panel::Lifts: {
      SpinnerMarker m = point(b.FoilPosition[k], lift, foilPointColour(i), i);
      m.kind = SpinnerMarker::Kind::Pair;
      m.y2 = deck * scale.yScale;
      return m;
    }
    case Panel::PlanAngles: {
      // Maps the three angle boxes to tail, nose and bow. The marker's slot stays the box number,
      // while position, width and colour use the station.
      constexpr std::size_t station[3] = {1, 3, 4};
      const std::size_t s = station[k];
      return angle(b.PlanPosition[s], b.PlanWidth[s] / 2.0, planLength, b.PlanAngle[s],
                   PointColours[s]);
    }
    // Foil angles are stored as the rise away from the mid station; the marker
    // is drawn along the line's direction.
    case Panel::DeckAngles:
      return angle(b.FoilPosition[k], deck, foilLength,
                   std::atan(board::foilSlopeOfAngle(i, b.DeckAngle[k])), foilPointColour(i));
    case Panel::KickAngles:
      return angle(b.FoilPosition[k], lift, foilLength,
                   std::atan(board::foilSlopeOfAngle(i, b.KickAngle[k])), foilPointColour(i));
    case Panel::PlanRound:
      break;
  }
  return std::nullopt;
}

}  // namespace kor::designer
