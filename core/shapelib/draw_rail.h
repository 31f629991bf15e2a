#pragma once
// Drawing a rail section: the whole cross-section of a board at one station,
// from the rail section model (HalfSection) and its mirror image.

#include <vector>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/shapelib/half_section.h"

namespace kor::shapelib {

// The closed section outline, centred on the logical origin with the bottom
// at the stringer on it and the deck above (negative y): thickness at the
// stringer and full width in cm, the V angle in radians, scales in pixels
// per cm. The caller places the origin with the viewport origin. Drawn in
// black with the caller's pen style and raster mode; antialias 1 or 0.
void RDraw(canvas::Canvas& canvas, double thickness, double width, double vAngle, double xScale,
           double yScale, const board::RailShape& shape, board::Integer antialias);

// The closed outline of a built half section in device offsets from its
// bottom centre, as drawSection draws it (valid until the next drawing call).
const std::vector<canvas::Point>& sectionOutline(const HalfSection& section, double xScale,
                                                 double yScale);

// The same for a built half section (heights above its own base line, which
// is drawn on the origin).
void drawSection(canvas::Canvas& canvas, const HalfSection& section, double xScale, double yScale,
                 bool antialias);

}  // namespace kor::shapelib
