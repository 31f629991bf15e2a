/*
 * Scales one rail section to fit a picture and draws it with its figures. The width picks the
 * scale first, and the thickness takes over only when the drawing would be too tall. The viewport
 * origin moves to the section's foot for the outline, then back to the corner for the text.
 */
#include "core/shapelib/draw_picture.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/shapelib/draw_rail.h"

namespace kor::shapelib {

double fitSectionScale(double width, double thickness, int pictureWidth, int pictureHeight) {
  double scale = width > 0.0 ? pictureWidth / (1.1 * width) : 0.0;
  const double room = pictureHeight - 30.0;
  // At 440 by 130 pixels a section 50 wide and 15 thick starts at scale 8; its 120 pixels exceed
  // the room of 100, so the scale drops to about 6.35.
  if (thickness > 0.0 && (!(scale > 0.0) || thickness * scale > room)) {
    scale = room / (1.05 * thickness);
  }
  // Covers empty sections and pictures under 30 pixels high, where the room turns negative.
  return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

void drawSectionPicture(canvas::Canvas& canvas, const BoardShape& shape, double x,
                        units::DisplayUnits units, bool antialias) {
  canvas.setWindowOrigin(0.0, 0.0);
  canvas.setViewportOrigin(0.0, 0.0);
  canvas.setRasterMode(canvas::RasterMode::CopyPen);
  canvas.setFill(true);
  canvas.clear(canvas::colors::kWhite);
  const double width = 2.0 * shape.halfWidth(x), thickness = shape.thickness(x);
  const double scale = fitSectionScale(width, thickness, canvas.width(), canvas.height());
  // drawSection puts the bottom centre on the origin, so 30 pixels stay free beneath it.
  canvas.setViewportOrigin(canvas.width() / 2.0, canvas.height() - 30.0);
  drawSection(canvas, shape.section(x), scale, scale, antialias);
  // The numbers, in the top left corner.
  canvas.setViewportOrigin(0.0, 0.0);
  const auto length = [&](double v) {
    return units::FormatLength(units, units::LengthKind::Short, v);
  };
  char angle[32];
  std::snprintf(angle, sizeof angle, "%.3f", shape.vAngleDegrees(x));
  canvas.setTextColor(canvas::colors::kBlack);
  canvas.text({5.0, 5.0}, "The Rail at " + length(x) + " from the stern");
  canvas.text({5.0, 20.0}, "Plan Width " + length(width));
  canvas.text({5.0, 35.0}, "Thickness " + length(thickness));
  canvas.text({5.0, 50.0}, std::string("V angle ") + angle + "\u00b0");
}

}  // namespace kor::shapelib
