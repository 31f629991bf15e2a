#pragma once
// Dragging the board's station points on the design view with a modifier key
// held: the board changes directly while the pointer moves, and the release
// recalculates it, returning to the previous board when a check fails.

#include <optional>

#include "core/board/board_record.h"
#include "core/board/list_of_undos.h"
#include "core/designer/panel_values.h"
#include "core/designer/read_panels_into_board.h"
#include "core/designer/rebuild_knots.h"
#include "core/designer/view_scale.h"

namespace kor::designer {

struct PickedPoint {
  enum class Kind { PlanStation, Winger1, Winger2, FoilStation };
  Kind kind = Kind::PlanStation;
  int station = 0;        // plan 0..4 or foil 0..5
  bool onRocker = false;  // foil: the rocker point; otherwise the deck point
  bool operator==(const PickedPoint&) const = default;
};

// The point under view pixel (px, py): less than one pixel from it in x and in
// y. Plan modes: the stations on the upper half of the outline, stern to bow,
// then winger 1 and winger 2 while the board has them. Foil modes: stern to
// bow, at each station whose position matches the rocker point before the deck
// point.
std::optional<PickedPoint> pickPoint(const board::BoardRecord& board, double px, double py,
                                     const ViewScale& scale, int designMode);

struct DragModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // Exactly Ctrl and Alt move a point along the board.
  bool movesAlong() const { return ctrl && alt && !shift; }
};

// Moves the picked point to the pointer: x cm from the tail, height cm above
// the zero line (the centre line in plan). Along the board only with exactly
// Ctrl and Alt, and only strictly between the neighbouring stations; the stern
// and bow never move along. A plan station's full width becomes twice the
// height; a foil rocker point takes the height as its lift (the mid's lift
// stays); a deck point takes its thickness above the lift. A winger's two
// knots take the point, its handles keep their offsets (moved along) or take
// the knots' height. Then the knots are rebuilt without reading the winger
// boxes.
void dragPoint(board::BoardRecord& board, const PickedPoint& point, double x, double height,
               DragModifiers modifiers, const KnotRebuild& rebuild = {});

// The release: the panels are refilled from the dragged board and read back,
// so that a board that fails the checks returns to its previous state.
RecalculationResult endPointDrag(PanelValues& values, board::BoardRecord& current,
                                 board::ListOfUndos& history, const PanelOptions& options,
                                 const KnotRebuild& rebuild = {});

}  // namespace kor::designer
