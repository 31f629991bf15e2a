#pragma once
// Rulers along the top and left edges of a drawing: the top ruler measures
// from the stern (x = 0) along the board, the left one heights (or, in plan,
// distances from the centre line) above and below the zero line, both in the
// view's unit system, with tick spacing chosen for the scale so that labels
// stand at least kMinLabelSpacing pixels apart.

#include <string>

#include "core/canvas/canvas.h"
#include "core/units/length_format.h"

namespace kor::shapelib {

constexpr double kMinLabelSpacing = 60.0;  // pixels between labelled ticks
constexpr double kMinTickSpacing = 4.0;    // pixels between any two ticks

struct RulerSteps {
  double major = 1.0;  // cm between labelled ticks
  int divisions = 1;   // unlabelled intervals per major step
};

// Metric: majors of 1, 2 or 5 times a power of ten cm (from 1 mm). Imperial:
// majors of 1/4, 1/2, 1, 2, 3 or 6 inches, or 1, 2, 3, 5, 10, 20, 50 ... feet,
// divided into whole inches, or eighths of an inch below 3 inches.
RulerSteps rulerSteps(double pixelsPerCm, units::DisplayUnits units);
// The label of a tick at valueCm (its distance from zero is shown): "150cm",
// "0.5cm"; "18in", "0.25in"; "3ft" when the major step is a whole number of
// feet; "0" at zero.
std::string rulerLabel(double valueCm, units::DisplayUnits units, const RulerSteps& steps);

// Draws both rulers over the picture of width x height device pixels and
// leaves the window origin at (originX, originY), where the drawing code
// expects it (the stern on the zero line at logical (0, 0)). units is 0
// metric or 1 imperial; aspect = yScale / xScale; flags is reserved and 0.
void PlotRulers(canvas::Canvas& canvas, double xScale, int units, double aspect, double originX,
                double originY, double width, double height, int flags);

}  // namespace kor::shapelib
