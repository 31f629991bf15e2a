/*
 * Turns a board record into the texts and enabled states of the panel boxes without touching a
 * widget. Each filling starts from a fresh PanelValues: lengths in cm go through the units
 * formatters, radians through formatAngle, and tests on the board's curve options decide which
 * boxes accept typing. The smaller functions choose what accompanies the panels, such as the
 * winger panel's action and the scale mode's texts, from their arguments alone.
 */
#include "core/designer/show_board_in_panels.h"

#include "core/designer/curve_flags.h"
#include "core/text/number_format.h"

namespace kor::designer {

using board::BoardRecord;
using units::LengthKind;

std::string formatAngle(double radians) {
  // The degree sign is part of the box's text, so a quarter turn reads 90.000 followed by the
  // sign.
  return text::formatNumber(radians * kDegreesPerRadian, "#0.000") + std::string(kDegreeSign);
}

std::string formatRoundness(double roundness) { return text::formatNumber(roundness, "#0.000"); }

PanelValues ShowBoardInPanels(const BoardRecord& board, const PanelOptions& options) {
  const auto units = options.units;
  const auto shortLength = [units](double cm) {
    return units::FormatLength(units, LengthKind::Short, cm);
  };
  const auto filled = [](std::string text, bool enabled = true) {
    PanelBox box;
    box.fill(std::move(text));
    box.enabled = enabled;
    return box;
  };
  // Stands for a place where the board has no value to show: the foil's first length, the lift and
  // kick at the mid station, and the winger boxes while wingers are off.
  const auto noBox = [] { return PanelBox{"", false, true}; };
  // The bow's position serves as the whole length, which the mid, nose and entry formatters need
  // beside the point's own position. Plan and foil each use their own.
  const double planLength = board.PlanPosition[board::kPlanBow];
  const double foilLength = board.FoilPosition[board::kFoilBow];

  PanelValues v;

  auto& length = v.PlanLengths.Length;
  length[0] = filled(shortLength(board.PlanPosition[0]));
  length[1] = filled(shortLength(board.PlanPosition[1]));
  length[2] = filled(units::FormatMidBox(units, options.midDisplay, units::MidStation::Plan,
                                         board.PlanPosition[2], planLength));
  length[3] = filled(units::FormatNoseBox(units, board.PlanPosition[3], planLength));
  length[4] = filled(units::FormatPanelLength(units, planLength), planLengthEnabled(board));

  for (int i = 0; i < 5; ++i) {
    v.Widths.PWidth[static_cast<std::size_t>(i)] =
        filled(shortLength(board.PlanWidth[static_cast<std::size_t>(i)]));
  }

  auto& wing = v.Wingers.wing;
  if (hasWingers(board)) {
    const bool second = hasTwoWingers(board);
    wing[0] = filled(shortLength(board.BezierKnot[board::kWinger1Point].Y));
    wing[1] = filled(shortLength(board.BezierKnot[board::kWinger1Point].X));
    // With a single winger these two boxes still get their texts and are only disabled. Even boxes
    // hold a knot's Y and odd ones its X.
    wing[2] = filled(shortLength(board.BezierKnot[board::kWinger2Point].Y), second);
    wing[3] = filled(shortLength(board.BezierKnot[board::kWinger2Point].X), second);
  } else {
    for (auto& box : wing) box = noBox();
  }

  // Maps the three boxes to entries of PlanAngle. The enabled test takes the box number instead:
  // box 1 shows PlanAngle[3] but asks planAngleEnabled for 1.
  const std::size_t planAngleField[3] = {1, 3, 4};
  for (int i = 0; i < 3; ++i) {
    v.PlanAngles.angle[static_cast<std::size_t>(i)] =
        filled(formatAngle(board.PlanAngle[planAngleField[i]]), planAngleEnabled(board, i));
  }
  v.PlanRound.Round = filled(formatRoundness(board.TailRoundness), roundnessEnabled(board));

  auto& rlength = v.FoilLengths.RLength;
  rlength[0] = noBox();
  rlength[1] = filled(shortLength(board.FoilPosition[1]));
  rlength[2] = filled(units::FormatMidBox(units, options.midDisplay, units::MidStation::Foil,
                                          board.FoilPosition[2], foilLength));
  rlength[3] =
      filled(units::FormatEntryBox(units, options.entryDisplay, board.FoilPosition[3], foilLength));
  rlength[4] = filled(units::FormatNoseBox(units, board.FoilPosition[4], foilLength));
  // Unlike the plan's length box, this one is enabled for every board.
  rlength[5] = filled(units::FormatPanelLength(units, foilLength));

  for (int k = 0; k < 6; ++k) {
    const auto s = static_cast<std::size_t>(k);
    const bool mid = k == board::kFoilMid;
    v.Lifts.Lift[s] = mid ? noBox() : filled(shortLength(board.FoilLift[s]));
    v.Thickness.thick[s] = filled(shortLength(board.FoilThickness[s]));
    v.DeckAngles.angle[s] = filled(formatAngle(board.DeckAngle[s]), deckAngleEnabled(board, k));
    v.KickAngles.angle[s] =
        mid ? noBox() : filled(formatAngle(board.KickAngle[s]), kickAngleEnabled(board, k));
  }
  return v;
}

WingersPanelAction wingersPanelAction(const BoardRecord& board, int designMode) {
  // Outside mode 0 the wingers are not even looked at, so a panel already open stays open.
  if (designMode != 0) return WingersPanelAction::Keep;
  return hasWingers(board) ? WingersPanelAction::Show : WingersPanelAction::Unload;
}

std::string disabledBoxHint(BoxRef ref) {
  // Box 4 is the plan length. The box's state is not checked here, so ask only for a box that is
  // greyed.
  if (ref == BoxRef{Panel::PlanLengths, 4}) {
    return "In 2D scale mode the plan length follows the length along the rocker: change the "
           "foil's Board length, or choose Scales > 3D Scale Mode to type the plan length here.";
  }
  return {};
}

ScaleModeTexts scaleModeTexts(const BoardRecord& board) {
  // The menu entry comes first and the status text second. Both are strings, so reordering the
  // struct's fields would swap them without a compile error.
  if (board::isSet(board.ScaleMode3D)) return {"2D Scale Mode", "3D"};
  return {"3D Scale Mode", "2D"};
}

}  // namespace kor::designer
