#pragma once
// ReadPanelsIntoBoard: the recalculation's first half. Every panel box goes
// into a copy of the current board, the knots are rebuilt and the board is
// checked; a board that fails returns to the previous state of its history.

#include <optional>
#include <vector>

#include "core/board/board_checks.h"
#include "core/board/board_record.h"
#include "core/board/list_of_undos.h"
#include "core/designer/panel_values.h"
#include "core/designer/rebuild_knots.h"
#include "core/result.h"

namespace kor::designer {

struct ReadPanelsResult {
  board::BoardRecord board;       // the board as read, rebuilt and marked calculated
  std::vector<Error> readErrors;  // boxes that could not be read, in reading order; each kept
                                  // its field's previous value and shows it again
  std::optional<board::BoardCheck> failedCheck;  // the last check that failed
  std::optional<Error> failure;  // its warning (resetWarning); the board must be reset

  bool ok() const { return !failure.has_value(); }
};

// Reads every box of `values` into a copy of `current`, in this order: plan
// and foil lengths, stern, tails, mids, nose and entry positions, foil angles,
// lifts and thicknesses, widths, plan angles, roundness; then RebuildKnots
// (with the Wingers panel), CalcMarker = 3 and the checks.
//
// Boxes not edited since they were filled keep the board's exact values; a
// position shown relative to a board length (nose, mid, entry from the bow)
// keeps its shown distance when that length changes. In 3D scale mode the foil
// length box takes the plan length box's text and the foil length equals the
// plan length. `values` changes only there, where winger defaults are filled
// in, and in the boxes that could not be read: they show their fields' kept
// values again.
ReadPanelsResult ReadPanelsIntoBoard(PanelValues& values, const board::BoardRecord& current,
                                     const PanelOptions& options, const KnotRebuild& rebuild = {});

// A plan length set by a rule (the rocker line's length, the foil length)
// rather than typed: the nose and mid stations move the way their untouched
// boxes would, the nose keeping its distance from the bow and the mid what its
// box shows.
void setPlanLength(board::BoardRecord& board, float length, units::MidPointDisplay midDisplay);

// After a failed check: the board returns to the state one step older than the
// one its history shows (UnDo, then SetCurrent). The caller then refills the
// panels (ShowBoardInPanels) and shows the returned Undo and Redo states.
board::UndoRedoState ResetToPreviousBoard(board::ListOfUndos& history, board::BoardRecord& current);

// The whole read of a recalculation on the current board: on success the
// board becomes the one read; on a failed check it is reset through the
// history and the panels are refilled from the restored board.
struct RecalculationResult {
  std::vector<Error> readErrors;
  std::optional<Error> failure;              // the warning shown before the reset
  std::optional<board::UndoRedoState> undo;  // the button states after a reset
  bool ok() const { return !failure.has_value(); }
};
RecalculationResult ReadPanelsIntoCurrentBoard(PanelValues& values, board::BoardRecord& current,
                                               board::ListOfUndos& history,
                                               const PanelOptions& options,
                                               const KnotRebuild& rebuild = {});

}  // namespace kor::designer
