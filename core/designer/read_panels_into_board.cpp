/*
 * Turns the panel boxes into a new board record and accepts or rejects it as a whole. The read
 * works on a copy: each box sets its field or is noted as unread, then the knots are rebuilt, the
 * unread boxes refilled and the board checked. The copy replaces the current board only if the
 * check passes; otherwise the history steps back and the panels are refilled. The two lengths must
 * be read first, because stations measured from the bow or the middle are converted with both the
 * old and the new length.
 */
#include "core/designer/read_panels_into_board.h"

#include "core/designer/box_reading.h"
#include "core/designer/show_board_in_panels.h"
#include "core/units/station_display.h"

namespace kor::designer {

using board::BoardRecord;
using units::ParseContext;

namespace {

// A box that shows a station's distance from the bow (nose, entry relative to
// the bow). Untouched, it keeps showing the same distance, so the station moves
// with the bow when the length changes and stays exactly put otherwise.
std::optional<float> readFromBowBox(const PanelBox& box, float oldPosition, float oldLength,
                                    float newLength, std::vector<Error>& errors) {
  // A nose at 170 on a length of 180 is 10 from the bow, so a new length of 190 moves it to 180.
  // With an unchanged length the old position is returned directly, so rounding cannot shift an
  // untouched station.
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
  // What is kept depends on the display. At 99 of 180, Percent keeps 55 %, giving 110 on a length
  // of 200, while the offset display keeps 9 past the middle, giving 109.
  if (!box.edited) {
    if (newLength == oldLength) return oldPosition;
    if (display == units::MidPointDisplay::Percent) {
      // A zero old length has no ratio to keep and would be a division by zero, so the station
      // stays put.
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

// Uses the box readers with a box marked as not edited, so no text is parsed and only the old
// position and the two lengths count. A station for which no value comes back stays where it was.
void setPlanLength(BoardRecord& board, float length, units::MidPointDisplay midDisplay) {
  const float oldLength = board.PlanPosition[board::kPlanBow];
  if (length == oldLength) return;
  std::vector<Error> errors;
  PanelBox untouched;
  untouched.edited = false;
  if (const auto nose = readFromBowBox(untouched, board.PlanPosition[board::kPlanNose], oldLength,
                                       length, errors)) {
    board.PlanPosition[board::kPlanNose] = *nose;
  }
  if (const auto mid = readMidBox(untouched, units::MidStation::Plan, midDisplay,
                                  board.PlanPosition[board::kPlanMid], oldLength, length, errors)) {
    board.PlanPosition[board::kPlanMid] = *mid;
  }
  board.PlanPosition[board::kPlanBow] = length;
}

// An unreadable box does not make the result fail: it only adds to readErrors. The board check
// alone sets failure.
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
  // A box that cannot be read leaves its field as it was and shows that value
  // again afterwards, so the next recalculation does not repeat the message.
  std::vector<BoxRef> unread;
  // A missing value needs no write, since the field still holds what was copied from the current
  // board; the box reference is kept for the refill near the end.
  const auto take = [&](float& field, std::optional<float> value, BoxRef box) {
    if (value) {
      field = *value;
    } else {
      unread.push_back(box);
    }
  };

  const float oldNose = old.PlanPosition[board::kPlanNose];
  const float oldLength = old.PlanPosition[board::kPlanBow];

  take(b.PlanPosition[4],
       readLengthBox(length[4], old.PlanPosition[4], ParseContext::Long, 0, 0, errors),
       {Panel::PlanLengths, 4});
  if (board::isSet(b.ScaleMode3D)) {
    // Only the plan length has been read so far, so a non-empty unread list here means that box
    // failed.
    rlength[5].text = length[4].text;
    // The flag goes with the text; otherwise the foil box could hold typed text and still count as
    // untouched.
    rlength[5].edited = length[4].edited;
    // A plan length that could not be read is shown again in both boxes.
    if (!unread.empty()) unread.push_back({Panel::FoilLengths, 5});
    b.FoilPosition[5] = b.PlanPosition[4];
  } else {
    take(b.FoilPosition[5],
         readLengthBox(rlength[5], old.FoilPosition[5], ParseContext::Long, 0, 0, errors),
         {Panel::FoilLengths, 5});
  }
  // Taken after both length reads, so they are the new lengths, or the old ones where a box could
  // not be read. The mid, nose and entry stations below are converted against them.
  const float planLength = b.PlanPosition[4];
  const float foilLength = b.FoilPosition[5];

  take(b.PlanPosition[0], plainLength(length[0], old.PlanPosition[0]), {Panel::PlanLengths, 0});
  // The foil has no box of its own for this station; it follows the plan, also when the plan box
  // kept its old value.
  b.FoilPosition[0] = b.PlanPosition[0];

  take(b.PlanPosition[1], plainLength(length[1], old.PlanPosition[1]), {Panel::PlanLengths, 1});
  take(b.FoilPosition[1], plainLength(rlength[1], old.FoilPosition[1]), {Panel::FoilLengths, 1});

  take(b.PlanPosition[2],
       readMidBox(length[2], units::MidStation::Plan, options.midDisplay, old.PlanPosition[2],
                  old.PlanPosition[4], planLength, errors),
       {Panel::PlanLengths, 2});
  take(b.FoilPosition[2],
       readMidBox(rlength[2], units::MidStation::Foil, options.midDisplay, old.FoilPosition[2],
                  old.FoilPosition[5], foilLength, errors),
       {Panel::FoilLengths, 2});

  take(b.PlanPosition[3],
       readFromBowBox(length[3], old.PlanPosition[3], old.PlanPosition[4], planLength, errors),
       {Panel::PlanLengths, 3});
  // Shown any other way, the entry box holds a plain position, which a change of length leaves
  // alone.
  if (options.entryDisplay == units::EntryPointDisplay::RelativeToBow) {
    take(b.FoilPosition[3],
         readFromBowBox(rlength[3], old.FoilPosition[3], old.FoilPosition[5], foilLength, errors),
         {Panel::FoilLengths, 3});
  } else {
    take(b.FoilPosition[3], plainLength(rlength[3], old.FoilPosition[3]), {Panel::FoilLengths, 3});
  }
  take(b.FoilPosition[4],
       readFromBowBox(rlength[4], old.FoilPosition[4], old.FoilPosition[5], foilLength, errors),
       {Panel::FoilLengths, 4});

  for (std::size_t k = 0; k <= 5; ++k) {
    // The mid station takes no kick angle or lift from the panels, so the copy keeps the current
    // board's values there. Deck angles and thicknesses below are read for all six stations.
    if (k == board::kFoilMid) continue;
    const int i = static_cast<int>(k);
    take(b.KickAngle[k], readAngleBox(values.KickAngles.angle[k], old.KickAngle[k], errors),
         {Panel::KickAngles, i});
    take(b.FoilLift[k], plainLength(values.Lifts.Lift[k], old.FoilLift[k]), {Panel::Lifts, i});
  }
  for (std::size_t k = 0; k <= 5; ++k) {
    const int i = static_cast<int>(k);
    take(b.DeckAngle[k], readAngleBox(values.DeckAngles.angle[k], old.DeckAngle[k], errors),
         {Panel::DeckAngles, i});
    take(b.FoilThickness[k], plainLength(values.Thickness.thick[k], old.FoilThickness[k]),
         {Panel::Thickness, i});
  }

  for (std::size_t k = 0; k <= 4; ++k) {
    take(b.PlanWidth[k], plainLength(values.Widths.PWidth[k], old.PlanWidth[k]),
         {Panel::Widths, static_cast<int>(k)});
  }

  // Plan angles 0 and 2 have no box and are forced to 0. The three boxes fill fields 1, 3 and 4,
  // so box 1 sets PlanAngle[3].
  b.PlanAngle[0] = 0;
  b.PlanAngle[2] = 0;
  const std::size_t planAngleField[3] = {1, 3, 4};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t f = planAngleField[i];
    take(b.PlanAngle[f], readAngleBox(values.PlanAngles.angle[i], old.PlanAngle[f], errors),
         {Panel::PlanAngles, static_cast<int>(i)});
  }

  take(b.TailRoundness, readNumberBox(values.PlanRound.Round, old.TailRoundness, errors),
       {Panel::PlanRound, 0});

  // Must follow the reads above, since the knots are derived from the values just stored. The
  // Wingers panel goes in by pointer because defaults and kept values are written back into its
  // boxes.
  auto knotErrors = RebuildKnots(b, oldNose, oldLength, &values.Wingers, options.units, rebuild);
  errors.insert(errors.end(), knotErrors.begin(), knotErrors.end());

  b.CalcMarker = 3;

  if (!unread.empty()) {
    // The texts come from a full set of panels made from the finished board, but only the listed
    // boxes take them; the readable ones keep what was typed.
    const PanelValues shown = ShowBoardInPanels(b, options);
    for (const BoxRef& ref : unread) findBox(values, ref)->fill(findBox(shown, ref)->text);
  }

  // Checked after the refill, so unread boxes show their kept values whether or not the board
  // passes.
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
  // Read errors do not stop the board from being accepted: ok() looks only at failure, so the
  // readable boxes take effect and the others keep their old values.
  if (result.ok()) {
    current = read.board;
  } else {
    // The reset comes before the refill because the panels are filled from the board it restores.
    // This replaces the whole panel set, typed texts included.
    result.undo = ResetToPreviousBoard(history, current);
    values = ShowBoardInPanels(current, options);
  }
  return result;
}

}  // namespace kor::designer
