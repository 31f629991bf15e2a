#include "core/designer/read_panels_into_board.h"

#include "core/designer/box_reading.h"
#include "core/designer/show_board_in_panels.h"
#include "core/units/station_display.h"

namespace kor::designer {

using board::BoardRecord;
using units::ParseContext;

namespace {

void setIf(float& field, std::optional<float> value) {
  if (value) field = *value;
}

// A box that shows a station's distance from the bow (nose, entry relative to
// the bow). Untouched, it keeps showing the same distance, so the station moves
// with the bow when the length changes and stays exactly put otherwise.
std::optional<float> readFromBowBox(const PanelBox& box, float oldPosition, float oldLength,
                                    float newLength, std::vector<Error>& errors) {
  if (!box.edited) {
    if (newLength == oldLength) return oldPosition;
    const double distance = static_cast<double>(oldLength) - oldPosition;
    return toSingle(newLength - distance, errors);
  }
  auto value = units::ParseNoseBox(box.text, newLength);
  if (!value) {
    errors.push_back(value.error());
    return std::nullopt;
  }
  return *value;
}

// A mid box: a percentage of the length or an offset from its middle.
// Untouched, it keeps what it shows when the length changes.
std::optional<float> readMidBox(const PanelBox& box, units::MidStation station,
                                units::MidPointDisplay display, float oldPosition, float oldLength,
                                float newLength, std::vector<Error>& errors) {
  if (!box.edited) {
    if (newLength == oldLength) return oldPosition;
    if (display == units::MidPointDisplay::Percent) {
      if (oldLength == 0) return oldPosition;
      return toSingle(static_cast<double>(oldPosition) / oldLength * newLength, errors);
    }
    const double offset = oldPosition - static_cast<double>(oldLength) / 2;
    return toSingle(offset + static_cast<double>(newLength) / 2, errors);
  }
  auto value = units::ParseMidBox(box.text, station, newLength);
  if (!value) {
    errors.push_back(value.error());
    return std::nullopt;
  }
  return *value;
}

}  // namespace

ReadPanelsResult ReadPanelsIntoBoard(PanelValues& values, const BoardRecord& current,
                                     const PanelOptions& options, const KnotRebuild& rebuild) {
  ReadPanelsResult result{current, {}, std::nullopt, std::nullopt};
  BoardRecord& b = result.board;
  const BoardRecord& old = current;
  auto& errors = result.readErrors;
  auto& length = values.PlanLengths.Length;
  auto& rlength = values.FoilLengths.RLength;
  const auto plainLength = [&](const PanelBox& box, float exact) {
    return readLengthBox(box, exact, ParseContext::Short, 0, 0, errors);
  };

  const float oldNose = old.PlanPosition[board::kPlanNose];
  const float oldLength = old.PlanPosition[board::kPlanBow];

  setIf(b.PlanPosition[4],
        readLengthBox(length[4], old.PlanPosition[4], ParseContext::Long, 0, 0, errors));
  if (board::isSet(b.ScaleMode3D)) {
    rlength[5].text = length[4].text;
    rlength[5].edited = length[4].edited;
    b.FoilPosition[5] = b.PlanPosition[4];
  } else {
    setIf(b.FoilPosition[5],
          readLengthBox(rlength[5], old.FoilPosition[5], ParseContext::Long, 0, 0, errors));
  }
  const float planLength = b.PlanPosition[4];
  const float foilLength = b.FoilPosition[5];

  setIf(b.PlanPosition[0], plainLength(length[0], old.PlanPosition[0]));
  b.FoilPosition[0] = b.PlanPosition[0];

  setIf(b.PlanPosition[1], plainLength(length[1], old.PlanPosition[1]));
  setIf(b.FoilPosition[1], plainLength(rlength[1], old.FoilPosition[1]));

  setIf(b.PlanPosition[2],
        readMidBox(length[2], units::MidStation::Plan, options.midDisplay, old.PlanPosition[2],
                   old.PlanPosition[4], planLength, errors));
  setIf(b.FoilPosition[2],
        readMidBox(rlength[2], units::MidStation::Foil, options.midDisplay, old.FoilPosition[2],
                   old.FoilPosition[5], foilLength, errors));

  setIf(b.PlanPosition[3],
        readFromBowBox(length[3], old.PlanPosition[3], old.PlanPosition[4], planLength, errors));
  if (options.entryDisplay == units::EntryPointDisplay::RelativeToBow) {
    setIf(b.FoilPosition[3],
          readFromBowBox(rlength[3], old.FoilPosition[3], old.FoilPosition[5], foilLength, errors));
  } else {
    setIf(b.FoilPosition[3], plainLength(rlength[3], old.FoilPosition[3]));
  }
  setIf(b.FoilPosition[4],
        readFromBowBox(rlength[4], old.FoilPosition[4], old.FoilPosition[5], foilLength, errors));

  for (std::size_t k = 0; k <= 5; ++k) {
    if (k == board::kFoilMid) continue;
    setIf(b.KickAngle[k], readAngleBox(values.KickAngles.angle[k], old.KickAngle[k], errors));
    setIf(b.FoilLift[k], plainLength(values.Lifts.Lift[k], old.FoilLift[k]));
  }
  for (std::size_t k = 0; k <= 5; ++k) {
    setIf(b.DeckAngle[k], readAngleBox(values.DeckAngles.angle[k], old.DeckAngle[k], errors));
    setIf(b.FoilThickness[k], plainLength(values.Thickness.thick[k], old.FoilThickness[k]));
  }

  for (std::size_t k = 0; k <= 4; ++k) {
    setIf(b.PlanWidth[k], plainLength(values.Widths.PWidth[k], old.PlanWidth[k]));
  }

  b.PlanAngle[0] = 0;
  b.PlanAngle[2] = 0;
  const std::size_t planAngleField[3] = {1, 3, 4};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t f = planAngleField[i];
    setIf(b.PlanAngle[f], readAngleBox(values.PlanAngles.angle[i], old.PlanAngle[f], errors));
  }

  setIf(b.TailRoundness, readNumberBox(values.PlanRound.Round, old.TailRoundness, errors));

  auto knotErrors = RebuildKnots(b, oldNose, oldLength, &values.Wingers, options.units, rebuild);
  errors.insert(errors.end(), knotErrors.begin(), knotErrors.end());

  b.CalcMarker = 3;

  result.failedCheck = board::CheckBoard(b);
  if (result.failedCheck) result.failure = board::resetWarning(*result.failedCheck);
  return result;
}

board::UndoRedoState ResetToPreviousBoard(board::ListOfUndos& history, BoardRecord& current) {
  const auto buttons = history.UnDo(current);
  history.SetCurrent(current);
  return buttons;
}

RecalculationResult ReadPanelsIntoCurrentBoard(PanelValues& values, BoardRecord& current,
                                               board::ListOfUndos& history,
                                               const PanelOptions& options,
                                               const KnotRebuild& rebuild) {
  ReadPanelsResult read = ReadPanelsIntoBoard(values, current, options, rebuild);
  RecalculationResult result{std::move(read.readErrors), std::move(read.failure), std::nullopt};
  if (result.ok()) {
    current = read.board;
  } else {
    result.undo = ResetToPreviousBoard(history, current);
    values = ShowBoardInPanels(current, options);
  }
  return result;
}

}  // namespace kor::designer
