#pragma once
// The lines a shaper marks on a blank besides its outline, deck and rocker,
// taken from the rail section model (HalfSection) along the board:
//  - flat areas ("bevels"): in plan, the tuck line where the flat bottom
//    ends (solid) and the edge of the flat deck (dotted); in the side view,
//    the rail line at the widest point of the section (the line the plan
//    outline is seen at, solid) and the tuck line (dotted);
//  - sandwich construction: the core's inner lines, the outline and the deck
//    and rocker lines moved inwards along their normals by the skin
//    thicknesses (the deck skin wraps the rails, so the plan line moves in by
//    the deck sandwich thickness).
// Coordinates, pens and state as for the curves (draw_curves.h).

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/shapelib/board_shape.h"

namespace kor::shapelib {

void drawPlanFlatAreas(canvas::Canvas& canvas, const BoardShape& shape, double xScale,
                       double yScale, bool bothHalves);
void drawFoilFlatAreas(canvas::Canvas& canvas, const BoardShape& shape, double xScale,
                       double yScale);
// Nothing is drawn for a thickness of 0.
void drawInnerPlan(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
                   double sandwichThickness, bool bothHalves = false);
void drawInnerFoil(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
                   double deckSandwichThickness, double bottomSandwichThickness);

// both = -1 draws both halves.
void PLANBev(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale,
             board::Integer both);
void FOILBev(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale);
// One half of the core's outline (templates), moved in by the deck sandwich
// thickness.
void innerP(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale);
// The deck line moved down by the deck sandwich thickness and the rocker
// line moved up by the bottom sandwich thickness, where the core is thicker
// than both skins.
void innerF(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale);

}  // namespace kor::shapelib
