#pragma once
// Rewriting panel boxes when a display option changes or the program changes a
// board value behind them. A box not edited since it was filled is refilled
// from the board, so it still stands for the board's exact value; a typed box
// keeps its typed value in the new form and stays edited.

#include <vector>

#include "core/board/board_record.h"
#include "core/designer/panel_values.h"
#include "core/result.h"

namespace kor::designer {

// The Metric and Imperial commands: every length box in newUnits. A typed box
// that cannot be read keeps its text and adds the conversion message.
std::vector<Error> convertPanelUnits(PanelValues& values, const board::BoardRecord& board,
                                     const PanelOptions& options, units::DisplayUnits newUnits);

// The mid point display commands: both mid boxes as a percentage or relative
// to the middle, the same station either way.
std::vector<Error> setMidPointDisplay(PanelValues& values, const board::BoardRecord& board,
                                      const PanelOptions& options,
                                      units::MidPointDisplay newDisplay);

// The entry point display commands: the entry box shows the board's entry from
// the stern or from the bow.
void setEntryPointDisplay(PanelValues& values, const board::BoardRecord& board,
                          const PanelOptions& options, units::EntryPointDisplay newDisplay);

// The plan length box after the program changed the plan length (the scale
// mode commands, the rocker length recalculated on leaving a foil mode), with
// its enabled state.
void fillPlanLengthBox(PanelValues& values, const board::BoardRecord& board,
                       const PanelOptions& options);

// The winger boxes from knots 1 and 3, as the plan panels show them again.
void fillWingerBoxes(PanelValues& values, const board::BoardRecord& board,
                     const PanelOptions& options);

}  // namespace kor::designer
