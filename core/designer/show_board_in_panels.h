#pragma once
// Filling the parameter panels from a board.

#include <string>

#include "core/board/board_record.h"
#include "core/designer/panel_values.h"

namespace kor::designer {

// Every box written from the board, marked as not edited, with its enabled
// state from the board's curve options. Lengths in the panel's formats (the
// mid boxes by the mid point display option, the entry box by the entry point
// display option), angles in degrees, the roundness as "#0.000". The winger
// boxes hold knots 1 and 3 whenever winger 1 is on, whatever the design mode,
// so that a recalculation never takes an unfilled winger panel for an empty
// one; without wingers they are empty and disabled.
PanelValues ShowBoardInPanels(const board::BoardRecord& board, const PanelOptions& options);

// An angle box's text: radians shown in degrees, "#0.000" and a degree sign.
std::string formatAngle(double radians);
// The roundness box's text.
std::string formatRoundness(double roundness);

// What the Wingers panel does when the panels are filled: in the "Plan Shape"
// mode it is shown at its saved place while winger 1 is on and unloaded
// otherwise; in the other modes it stays as it is.
enum class WingersPanelAction { Keep, Show, Unload };
WingersPanelAction wingersPanelAction(const board::BoardRecord& board, int designMode);

// Why a box is greyed, for its tool tip; empty for a box greyed by its curve
// option alone (the option's own check box says why).
std::string disabledBoxHint(BoxRef ref);

// The scale-mode menu entry names the mode it switches to; the status bar's
// "3D2D" panel names the board's mode.
struct ScaleModeTexts {
  std::string menuEntry;    // "3D Scale Mode" or "2D Scale Mode"
  std::string statusPanel;  // "2D" or "3D"
  bool operator==(const ScaleModeTexts&) const = default;
};
ScaleModeTexts scaleModeTexts(const board::BoardRecord& board);

}  // namespace kor::designer
