#pragma once
// The fittings diagram of the "Board Fixings" window: the tail half of a
// board seen from above, 201 x 41 pixels, the stringer along its bottom edge,
// with the fin box (black, near the tail), the back footstrap (red, along the
// stringer), a thruster (blue), a front footstrap (red, at an angle) and the
// deck box (yellow, at the right). When a box of the fitting page has the
// focus, black dimension marks show which measure the box holds.

#include "core/canvas/canvas.h"
#include "core/designer/board_fittings.h"

namespace kor::designer {

inline constexpr int kFittingsDiagramWidth = 201;
inline constexpr int kFittingsDiagramHeight = 41;

// Clears the canvas and draws the board and its fittings.
void drawFittingsDiagram(canvas::Canvas& canvas);
// The dimension marks of box `box` (0 to 6) of a fitting tab; boxes without
// marks draw nothing.
void drawFittingMarks(canvas::Canvas& canvas, FittingsTab tab, int box);

}  // namespace kor::designer
