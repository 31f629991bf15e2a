/*
 * Rewrites panel boxes when a display option changes or the program changes a board value.
 * ShowBoardInPanels fills a complete second panel set from the board, and the boxes concerned are
 * taken from it. In the unit and mid point changes, a box's `edited` flag picks the route:
 * untouched boxes take the fresh text, typed ones have their own text converted. The remaining
 * functions overwrite their boxes whatever was typed there.
 */
#include "core/designer/panel_display.h"

#include <functional>

#include "core/designer/show_board_in_panels.h"
#include "core/units/panel_units.h"

namespace kor::designer {

using board::BoardRecord;

namespace {

// Each length box of the panels beside its field in units::PanelTexts.
template <class F>
void forEachLengthBox(PanelValues& v, units::PanelTexts& t, F f) {
  // The visiting order must not depend on the values, because convertPanelUnits pairs two panel
  // sets by counting calls. rlength[0] is left out, as it is no box of its panel.
  auto& length = v.PlanLengths.Length;
  auto& rlength = v.FoilLengths.RLength;
  f(length[0], t.planStern);
  f(length[1], t.planTail);
  f(length[2], t.planMid);
  f(length[3], t.planNose);
  f(length[4], t.planLength);
  f(rlength[1], t.foilTail);
  f(rlength[2], t.foilMid);
  f(rlength[3], t.foilEntry);
  f(rlength[4], t.foilNose);
  f(rlength[5], t.foilLength);
  for (std::size_t i = 0; i < 5; ++i) f(v.Widths.PWidth[i], t.widths[i]);
  for (std::size_t i = 0; i < 4; ++i) f(v.Wingers.wing[i], t.wingers[i]);
  // Lift has no box at station 2, so the packed texts shift from there on: rockerLifts[2] belongs
  // to Lift[3], rockerLifts[4] to Lift[5].
  constexpr std::size_t liftStation[5] = {0, 1, 3, 4, 5};
  for (std::size_t i = 0; i < 5; ++i) f(v.Lifts.Lift[liftStation[i]], t.rockerLifts[i]);
  for (std::size_t i = 0; i < 6; ++i) f(v.Thickness.thick[i], t.thicknesses[i]);
}

}  // namespace

std::vector<Error> convertPanelUnits(PanelValues& values, const BoardRecord& board,
                                     const PanelOptions& options, units::DisplayUnits newUnits) {
  // Only typed boxes go through the conversion; the others are refilled.
  units::PanelTexts texts;
  texts.hasWingers = board::isSet(board.HasWingers);
  texts.midDisplay = options.midDisplay;
  forEachLengthBox(values, texts, [](PanelBox& box, std::string& text) {
    if (box.edited) text = box.text;
  });
  units::PanelConversion conversion = units::ConvertPanelUnits(
      texts, newUnits, board.PlanPosition[board::kPlanBow], board.FoilPosition[board::kFoilBow]);

  // `options` still holds the old units, so the refill needs a copy with the new ones.
  PanelOptions newOptions = options;
  newOptions.units = newUnits;
  PanelValues filled = ShowBoardInPanels(board, newOptions);

  // Walk both panel sets side by side.
  units::PanelTexts unused;
  // These refer to boxes inside `filled`, which must stay alive and in place until the second walk
  // is done.
  std::vector<std::reference_wrapper<PanelBox>> fresh;
  forEachLengthBox(filled, unused, [&](PanelBox& box, std::string&) { fresh.emplace_back(box); });
  std::size_t i = 0;
  forEachLengthBox(values, conversion.texts, [&](PanelBox& box, std::string& converted) {
    const PanelBox& refill = fresh[i++];
    if (box.edited) {
      box.text = converted;
    } else {
      box.fill(refill.text);
    }
  });
  // A member of a local is not moved implicitly on return, so std::move saves copying the
  // messages.
  return std::move(conversion.errors);
}

std::vector<Error> setMidPointDisplay(PanelValues& values, const BoardRecord& board,
                                      const PanelOptions& options,
                                      units::MidPointDisplay newDisplay) {
  std::vector<Error> errors;
  PanelOptions newOptions = options;
  newOptions.midDisplay = newDisplay;
  const PanelValues filled = ShowBoardInPanels(board, newOptions);
  const auto rewrite = [&](PanelBox& box, const PanelBox& refill, units::MidStation station,
                           double length) {
    if (!box.edited) {
      box.fill(refill.text);
      return;
    }
    // ParseMidBox is not told the display mode. A failure leaves this box's text and flag alone,
    // and the other mid box is still handled.
    const auto position = units::ParseMidBox(box.text, station, length);
    if (!position) {
      errors.push_back(position.error());
      return;
    }
    // Assigning the text directly leaves `edited` true, so the typed value is still what gets read
    // later.
    box.text = units::FormatMidBox(options.units, newDisplay, station, *position, length);
  };
  rewrite(values.PlanLengths.Length[2], filled.PlanLengths.Length[2], units::MidStation::Plan,
          board.PlanPosition[board::kPlanBow]);
  rewrite(values.FoilLengths.RLength[2], filled.FoilLengths.RLength[2], units::MidStation::Foil,
          board.FoilPosition[board::kFoilBow]);
  return errors;
}

void setEntryPointDisplay(PanelValues& values, const BoardRecord& board,
                          const PanelOptions& options, units::EntryPointDisplay newDisplay) {
  // fill() replaces typed text too and marks the box as not edited.
  values.FoilLengths.RLength[3].fill(units::FormatEntryBox(options.units, newDisplay,
                                                           board.FoilPosition[board::kFoilEntry],
                                                           board.FoilPosition[board::kFoilBow]));
}

void fillPlanLengthBox(PanelValues& values, const BoardRecord& board, const PanelOptions& options) {
  // Copying the whole box brings its enabled state and `edited` flag along with the text.
  values.PlanLengths.Length[4] = ShowBoardInPanels(board, options).PlanLengths.Length[4];
}

void fillWingerBoxes(PanelValues& values, const BoardRecord& board, const PanelOptions& options) {
  // All four boxes are replaced together, including typed ones.
  values.Wingers = ShowBoardInPanels(board, options).Wingers;
}

}  // namespace kor::designer
