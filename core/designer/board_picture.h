#pragma once
// The picture of a board in a design mode, on any canvas: the fit of the view
// to the board and the drawing of what the mode shows (rulers or origin, base
// line, datum lines, Bezier controls, flat areas, curves, V markers). The
// design view draws through it, and so does the command-line tool, so a board
// looks the same in both.
//
// Drawing accumulates: nothing here clears the canvas except
// composeBoardPicture. Every drawing step runs with the window origin at
// (-marginX, originY) of the scale it is given.

#include <optional>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/designer/pen_counters.h"
#include "core/designer/view_fit.h"
#include "core/designer/view_scale.h"
#include "core/result.h"

namespace kor::designer {

// What a design mode draws.
struct ModeCurves {
  bool outline = false;
  bool planFlatAreas = false;
  bool rocker = false;
  bool deck = false;
  bool foilFlatAreas = false;
  bool foilDatum = false;  // the foil datum line, when datum lines are on
  bool expanded = false;   // the vertical scale stretched to the view
};

// The one table of the curves of the design modes 0 to 8: 0 outline, 1
// rocker and deck, 4 outline and plan flat areas, 5 rocker, deck and foil
// flat areas, 6 deck, 7 rocker, 8 rocker, deck and foil flat areas stretched.
// The 3D viewer (2), the analysis (3) and other numbers draw nothing.
ModeCurves modeCurves(int mode);

// The display options a picture is drawn with.
struct PictureOptions {
  bool rulers = false;
  bool datumLines = false;
  bool markers = false;         // point markers on the curves
  bool patternedLines = false;  // each new version of a curve in the next pen style
  bool analysis = false;        // curve analysis instead of the V markers
  double analysisScale = 100;
  int units = 0;  // units::DisplayUnits as stored
  bool antialias = false;
  float planDatumFromTail = 30.48f;  // cm
  float planDatumFromNose = 30.48f;  // cm
  float foilDatumAboveZero = 2.0f;   // cm
  int selectedSegment = -1;          // the control group shown (twice the segment), -1 none
};

// The fit of the mode: the plan fit in the plan modes, the foil fit (stretched
// in the Expanded Foil View) otherwise.
Result<ViewFit> fitModeView(const ViewScale& current, const ViewFrame& frame,
                            const board::BoardRecord& board, int mode);

// The drawing steps. Each gives the error box to show when a step failed;
// drawing stops at the failed step.
// The outline, with rulers, base line, datum lines, controls and, when the
// mode has them, the plan flat areas. The plan error names the failed step.
std::optional<Error> drawPlanView(canvas::Canvas& canvas, board::BoardRecord& board, int mode,
                                  const ViewScale& scale, const PictureOptions& options,
                                  PenCounters& pens);
// The rocker line, with rulers, base line, the foil datum line and flat areas
// as the mode has them, the controls and, without curve analysis, the V
// markers.
std::optional<Error> drawRockerLine(canvas::Canvas& canvas, board::BoardRecord& board, int mode,
                                    const ViewScale& scale, const PictureOptions& options,
                                    PenCounters& pens);
// The deck line; in a mode without the rocker it brings its own rulers, base
// line and controls.
std::optional<Error> drawDeckLine(canvas::Canvas& canvas, board::BoardRecord& board, int mode,
                                  const ViewScale& scale, const PictureOptions& options,
                                  PenCounters& pens);
// What the mode draws: the outline, or the rocker and then the deck line;
// the first error when a step failed.
std::optional<Error> drawModeCurves(canvas::Canvas& canvas, board::BoardRecord& board, int mode,
                                    const ViewScale& scale, const PictureOptions& options,
                                    PenCounters& pens);

// The knots and handles of a control group (twice the segment number); plan
// widths are drawn halved in the plan modes.
void drawSegmentControls(canvas::Canvas& canvas, const board::BoardRecord& board, int group,
                         int mode, const ViewScale& scale);

// A V position marked below the zero line: kind 0 "V Start", 1 "V Max.", 2
// "V End"; x in cm from the tail.
void drawVMarker(canvas::Canvas& canvas, double x, int kind, const ViewScale& scale);

// A whole picture on a canvas of its own: cleared to white, fitted in auto
// scale with square pixels to the canvas and drawn as the design view draws
// the mode. The error is the fit's or the drawing's box.
std::optional<Error> composeBoardPicture(canvas::Canvas& canvas, board::BoardRecord& board,
                                         int mode, const PictureOptions& options);

}  // namespace kor::designer
