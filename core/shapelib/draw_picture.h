#pragma once
// A whole picture of a board, fitted to a surface as the design view fits
// it: the plan (both halves around a centre line through the middle), the
// foil (deck and rocker over a zero line at 6/7 of the height) or one rail
// section scaled to fill the picture. Used by the command-line tool to
// write SVG files.

#include "core/canvas/canvas.h"
#include "core/shapelib/board_shape.h"
#include "core/units/length_format.h"

namespace kor::shapelib {

enum class PictureKind { Plan, Foil, Rail };

struct PictureOptions {
  PictureKind kind = PictureKind::Plan;
  double railX = 0.0;  // Rail: the section's position from the stern, cm
  bool rulers = true;
  bool markers = true;
  bool flatAreas = false;
  bool analysis = false;
  double analysisScale = 100.0;
  units::DisplayUnits units = units::DisplayUnits::Metric;
  bool antialias = true;
};

// Scales (pixels per cm) and the window origin (-marginX, originY) of a view
// fitted to a board.
struct ViewFit {
  double xScale = 1.0;
  double yScale = 1.0;
  double marginX = 5.0;
  double originY = 0.0;
};

// 5 pixels left of the stern, xScale = (width - 10) / plan length, square
// pixels; the plan's centre line through the middle of the height, the
// foil's zero line at 6/7 of it.
ViewFit fitPlanView(const BoardShape& shape, int width, int height);
ViewFit fitFoilView(const BoardShape& shape, int width, int height);

// Scale of a rail section picture: the section's width fills 1/1.1 of the
// picture's width unless its thickness would then overrun the height less 30
// pixels, when the thickness fills 1/1.05 of that.
double fitSectionScale(double width, double thickness, int pictureWidth, int pictureHeight);

// Clears the canvas to white and draws the picture over its whole surface.
void drawBoardPicture(canvas::Canvas& canvas, const BoardShape& shape,
                      const PictureOptions& options);

}  // namespace kor::shapelib
