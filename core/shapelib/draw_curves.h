#pragma once
// Drawing the board's outline, deck and rocker lines.
//
// Coordinates: the caller maps x = 0 (the stern) on the zero line to the
// point it wants through the canvas's window origin; a board point (x, y) in
// cm is drawn at the logical pixel (x xScale, -y yScale), so heights and the
// upper half of the outline go up. The plan is drawn against plan positions,
// the deck and rocker against foil positions.
//
// Each drawing keeps the caller's pen style and raster mode (so a curve can
// be drawn in exclusive-or mode and erased by drawing it again) and gives
// back the canvas state it found. Lines are polylines with a point every one
// to two pixels and one exactly at every station and joint.
//
// The upper-case functions take the board record, as the designer calls
// them (compiling it, and writing the tail curve coefficient back into it);
// flags are -1 (any non-zero) for on, 0 for off; units is 0 metric, 1
// imperial; antialias 1 or 0. The lower-case ones draw a compiled board.

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/shapelib/board_shape.h"
#include "core/units/length_format.h"

namespace kor::shapelib {

struct CurveDrawOptions {
  bool bothHalves = true;        // plan only: both halves, or the upper half on the centre line
  bool markers = false;          // a marker in the point's colour at every station
  bool analysis = false;         // the curvature comb
  double analysisScale = 100.0;  // comb gain: at 100 a 10 m radius shows a 1 cm tooth
  bool printer = false;          // black, thicker lines, and the station measures written
  units::DisplayUnits units = units::DisplayUnits::Metric;  // of the written measures
  bool antialias = false;
};

// The closed outline: stern edge, the upper half from stern to bow, the bow
// edge if the bow has a width, and the lower half back to the stern (or down
// to the centre line at both ends when only one half is drawn). Markers at
// the stern, the winger points, tail, mid, nose and bow. On a printer the
// full width is written at the tail, mid and nose stations.
void drawPlan(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
              const CurveDrawOptions& options);
// The deck line from the stern to the bow, closed down to the rocker at both
// ends (the end faces of the board). Markers at the six foil stations. On a
// printer a line from rocker to deck and the thickness mark each station.
void drawDeck(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
              const CurveDrawOptions& options);
// The rocker (bottom) line from the stern to the bow.
void drawRocker(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
                const CurveDrawOptions& options);
// The stern-to-tail curve of the outline alone (to winger 1 when the board
// has wingers), in the outline's pen; both halves or the upper one.
void drawTailCurve(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
                   bool bothHalves);

void PLANDRAW(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale,
              board::Integer both, board::Integer markers, board::Integer analysis,
              double analysisScale, board::Integer printer, board::Integer units,
              board::Integer antialias);
void DECKDRAW(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale,
              board::Integer markers, board::Integer analysis, double analysisScale,
              board::Integer printer, board::Integer units, board::Integer antialias);
void ROCKERDRAW(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale,
                board::Integer markers, board::Integer analysis, double analysisScale,
                board::Integer printer, board::Integer antialias);
// The elliptical stern curve; both = -1 draws both halves.
void eliptical_curve(canvas::Canvas& canvas, board::BoardRecord& board, double xScale,
                     double yScale, board::Integer both);

}  // namespace kor::shapelib
