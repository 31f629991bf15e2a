#pragma once
// Fitting the design view's scales to the board, and zooming to a rectangle.

#include <optional>
#include <string>
#include <string_view>

#include "core/board/board_record.h"
#include "core/designer/view_scale.h"
#include "core/result.h"

namespace kor::designer {

// The view as the fit sees it, in device pixels.
struct ViewFrame {
  double width = 0;
  double height = 0;
  double maxHeight = 0;       // a fit never leaves the view taller than this
  double pixelAspect = 1;     // twips per pixel in x / twips per pixel in y
  bool userScaleOn = false;   // false: "Auto Scale"
  float userScaleLength = 0;  // cm shown across the view with a user scale
};

struct ViewFit {
  ViewScale scale;
  double viewHeight = 0;  // the view's height after the fit
  // Auto scale only: the board's width across the view, not its length, set
  // the scale (the board is drawn whole but shorter than the view's width).
  bool fitByWidth = false;
};

// Another board drawn in the same view (the compared board), in the current
// board's x (cm): the auto scale fits the union of both.
struct FitExtent {
  double from = 0;    // its tail end along the view
  double to = 0;      // its nose end
  double across = 0;  // plan: its full width; foil: its highest deck
};

// Plan modes: the plan length (or the user scale length) fills the view's
// width less 10 pixels, 5 pixels of margin at the tail; the centre line runs
// through the middle. On auto scale a board too wide for that scale is shown
// whole: its widest station, with 8 pixels to spare at either side, fills
// the view's height instead. A locked scale is kept as it is. The error is
// the fitting error message (a board of length 0). With `also`, auto scale
// shows that extent too: the span from the further tail end to the further
// nose end fills the width, and the wider of the two sets the height.
Result<ViewFit> fitPlanScales(const ViewScale& current, const ViewFrame& frame,
                              const board::BoardRecord& board,
                              const std::optional<FitExtent>& also = std::nullopt);

// Foil modes: as the plan along the board, the longer of the plan and the
// foil filling the width; the zero line at 6/7 of the view height, or at
// 19/20 in the Expanded Foil View, where the vertical scale also stretches the
// bow's deck height to 10 pixels below the top (the normal vertical scale
// when that height is 0 or less). On auto scale outside the Expanded Foil
// View the highest deck stays 8 pixels below the top. fitByWidth stays false.
// `also` is fitted as in the plan, its deck too outside the Expanded Foil
// View (whose height scale is the current board's own).
Result<ViewFit> fitFoilScales(const ViewScale& current, const ViewFrame& frame,
                              const board::BoardRecord& board, bool expanded,
                              const std::optional<FitExtent>& also = std::nullopt);

// The status line's note when the width set the plan's scale.
std::string fitByWidthNote();

// Error boxes of the fitting and drawing steps; description is the failure's.
Error planFitError(std::string_view description);
Error foilFitError(std::string_view description);
// Drawing the plan: the step's name ("Drawing Plan Shape") follows the text.
Error planDrawError(std::string_view description, std::string_view stepName);
Error deckDrawError(std::string_view description);

// --- Zoom --------------------------------------------------------------------

// The right button zooms in every plan or foil mode except the Expanded Foil
// View.
bool zoomAllowed(int designMode);

// A rectangle narrower or lower than this many pixels is a click, not a zoom.
inline constexpr double kMinZoomPixels = 3;

// The scales that show the rectangle from anchor to release (logical pixels
// under the current scale) across the view: its wider proportion fills the
// view's width less 10 pixels, a relatively taller one the height less 10, the
// pixel aspect kept; its left side at the left edge and its lower side at the
// bottom edge. The result is locked. nullopt for a rectangle under
// kMinZoomPixels either way.
std::optional<ViewScale> zoomToRectangle(const ViewScale& current, LogicalPoint anchor,
                                         LogicalPoint release, double viewWidth, double viewHeight,
                                         double pixelAspect);

}  // namespace kor::designer
