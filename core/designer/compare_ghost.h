#pragma once
// The board the current one is compared with ("Compare With" in the Boards
// menu): drawn under the current board in the plan and foil views in a light
// dashed line with its station marks, laid over it at the tail, the nose or
// the widest point, and shown beside it in the Specs window. It is a copy,
// so editing, switching and closing boards never change it.

#include <optional>
#include <string>

#include "core/analysis/board_comparison.h"
#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/designer/view_fit.h"
#include "core/designer/view_scale.h"

namespace kor::designer {

// The ghost's light colour, in every view that draws it.
inline constexpr canvas::Color kGhostColour{150, 160, 175};

struct CompareGhost {
  std::optional<board::BoardRecord> board;  // none: nothing is compared
  std::string name;                         // what the menu and the window call it
  analysis::CompareAlign align = analysis::CompareAlign::Tail;
};

// A board's name as the compare window and menu show it: its trimmed
// BoardName, or the file's name when it has none.
std::string boardDisplayName(const board::BoardRecord& board, const std::string& fileName);

// The ghost's x of the current board's x: x + shift (cm), in plan positions
// for the plan modes and foil positions for the others.
double ghostShift(const board::BoardRecord& current, const board::BoardRecord& ghost,
                  analysis::CompareAlign align, bool plan);

// Where the ghost lies in the current board's x as the mode draws it, for
// the auto scale to show it whole; none when nothing is compared or the mode
// does not draw it.
std::optional<FitExtent> ghostExtent(const board::BoardRecord& current, const CompareGhost& ghost,
                                     int mode);

// Draws the ghost under the current board as the mode shows it (the outline
// in the plan modes, the rocker and deck lines in the foil modes), in the
// view's scales; nothing in the other modes.
void drawGhost(canvas::Canvas& canvas, const board::BoardRecord& current, const CompareGhost& ghost,
               int mode, const ViewScale& scale);

}  // namespace kor::designer
