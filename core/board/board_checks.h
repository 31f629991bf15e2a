#pragma once
// The one table of checks a board must pass: stations in order, widths, lifts,
// wingers and thicknesses that a shape can be built from, and values the
// geometry can work with at all. The designer runs them after reading its
// panels, the engine reports them for the board it compiled, and `kor` warns
// with them; all three show the same messages.

#include <optional>
#include <string_view>

#include "core/board/board_record.h"
#include "core/result.h"

namespace kor::board {

// In the order the checks run.
enum class BoardCheck : int {
  PlanOrder = 1,
  PlanWidths,
  FoilOrder,
  RockerLifts,
  WingerWidths,
  Thicknesses,
  TailRoundness,  // an elliptical tail needs a roundness above 0
  LengthLimit,    // no length beyond 10 m
  NotFinite,      // every value in use is a number
};

// Runs every check and gives the last one that failed, the one whose message
// is shown; nullopt when the board passes.
std::optional<BoardCheck> CheckBoard(const BoardRecord& board);

// The check's own message.
std::string_view checkMessage(BoardCheck check);

// The check's message as an error titled "Warning"; code is the BoardCheck.
Error checkError(BoardCheck check);

// The warning shown before a failed board returns to its previous state:
// the check's message + ". The board will be reset to the previous board!",
// titled "Warning"; code is the BoardCheck.
Error resetWarning(BoardCheck check);

// The longest length a board value may hold, cm (10 m). The engine evaluates
// longer values at this length.
inline constexpr float kLengthLimit = 1000.0f;

}  // namespace kor::board
