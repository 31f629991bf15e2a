#pragma once
// The picture of one rail section, scaled to fill a surface, with its
// position, width, thickness and V angle written in the top left corner.
// The plan and foil pictures are the design view's (core/designer/board_picture.h).

#include "core/canvas/canvas.h"
#include "core/shapelib/board_shape.h"
#include "core/units/length_format.h"

namespace kor::shapelib {

// Scale of a rail section picture: the section's width fills 1/1.1 of the
// picture's width unless its thickness would then overrun the height less 30
// pixels, when the thickness fills 1/1.05 of that.
double fitSectionScale(double width, double thickness, int pictureWidth, int pictureHeight);

// Clears the canvas to white and draws the section at x (cm from the stern)
// over its whole surface.
void drawSectionPicture(canvas::Canvas& canvas, const BoardShape& shape, double x,
                        units::DisplayUnits units, bool antialias);

}  // namespace kor::shapelib
