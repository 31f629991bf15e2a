#pragma once
// Drawing the flexi curves' Bezier segments and their control lines, for
// showing the controls and dragging a handle.
//
// The caller's pen (colour and style), fill and raster mode are used as they
// are: the design view draws these in exclusive-or mode while a handle is
// dragged, so that drawing the same figure again erases it. The animated
// controls set exclusive-or mode themselves. Knots and handles of the
// controls are logical pixels; Bezier points are cm.

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/shapelib/curve_control.h"

namespace kor::shapelib {

// Side of the square drawn at a knot and radius of the circle at a handle,
// device pixels.
constexpr double kKnotMarkSize = 5.0;
constexpr double kHandleMarkRadius = 3.0;

// The cubic Bezier from the start knot (x0, y0) to the end knot (x1, y1) with
// the start handle (x2, y2) and the end handle (x3, y3), cm, drawn at
// parameter steps of `step` (0.01 for a finished curve, 0.1 while dragging;
// steps are spread evenly so the end knot is always reached, at most 10000
// of them). mirror = -1 also draws the mirror image below the centre line.
void bezier_curv(canvas::Canvas& canvas, double step, double x0, double y0, double x1, double y1,
                 double x2, double y2, double x3, double y3, board::Integer mirror, double xScale,
                 double yScale, board::Integer antialias);

// A control: the line from the knot to the handle, a square at the knot and a
// circle at the handle.
void bez_control(canvas::Canvas& canvas, const PointPair& knot, const PointPair& handle);

// The control of the handle `index` while it is dragged, in exclusive-or
// mode: drawn again at the same place it is erased, so the caller erases the
// last one before drawing the next. The raster mode is given back.
void ani_bez_control(canvas::Canvas& canvas, int index, const PointPair& knot,
                     const PointPair& handle);
// The same for a double handle (a smooth joint, whose two handles turn
// together): one line through the knot from the handle to the partner
// handle's side, armLength pixels beyond the knot, with a circle at both
// ends.
void ani_dbl_bez_control(canvas::Canvas& canvas, int index, const PointPair& knot,
                         const PointPair& handle, double armLength);

}  // namespace kor::shapelib
