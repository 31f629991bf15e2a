#pragma once
// The V designer's picture: the board's cross-section at the deepest point of
// the V, drawn as a box with the V cut into its bottom, with its V lift,
// thickness and full width measured beside and below it.

#include "core/canvas/canvas.h"
#include "core/rails/v_design.h"
#include "core/units/length_format.h"

namespace kor::rails {

// Room kept below the bottom of the section for the width's dimension, and
// the label width the scales leave beside it: for a canvas's font.
double vLabelHeight(const canvas::Canvas& canvas);
double vLabelWidth(const canvas::Canvas& canvas, units::DisplayUnits units);

// Draws the section centred across the canvas with the stringer's bottom
// point near the lower edge (the caller clears the canvas first).
void drawVSection(canvas::Canvas& canvas, const VSection& section, const VScales& scales,
                  double angleDegrees, units::DisplayUnits units);

}  // namespace kor::rails
