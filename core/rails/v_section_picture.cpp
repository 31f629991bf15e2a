/*
 * Draws the V section and its three dimensions on a canvas. Sizes arrive in cm and are multiplied
 * by the scales for drawing, while the labels are made from the unscaled cm. The origin is put at
 * the stringer's bottom point, so the shape is symmetric about x = 0, the board lies at negative y
 * and the width's dimension at positive y. The label sizes given here are meant for fitVScales,
 * which should run before the drawing.
 */
#include "core/rails/v_section_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kor::rails {
namespace {

using canvas::Point;

// A fixed height in pixels, not measured from the canvas; the label positions and the room below
// the section both rest on it.
constexpr double kTextHeight = 14.0;

std::string length(units::DisplayUnits units, double cm) {
  return units::FormatLength(units, units::LengthKind::Short, cm);
}

}  // namespace

// Comes to 40 pixels. The width's text starts at 24 and is taken as 14 high, so it ends at 38,
// inside that room.
double vLabelHeight(const canvas::Canvas&) { return 2.0 * kTextHeight + 12.0; }

// The text for 100 cm serves as the sample width; a longer label is not allowed for.
double vLabelWidth(const canvas::Canvas& canvas, units::DisplayUnits units) {
  return canvas.textWidth(length(units, 100.0));
}

void drawVSection(canvas::Canvas& canvas, const VSection& section, const VScales& scales,
                  double angleDegrees, units::DisplayUnits units) {
  // The tangent grows without limit towards 90 degrees, so the drawn angle stops at 89.
  const double angle = std::clamp(angleDegrees, 0.0, 89.0) * std::numbers::pi / 180.0;
  // The V rises from the stringer to the rail: a half-width of 25 cm at 5 degrees lifts the rail
  // about 2.19 cm.
  const double liftCm = section.halfWidth * std::tan(angle);
  const double hw = section.halfWidth * scales.x, t = section.thickness * scales.y;
  const double lift = liftCm * scales.y;
  canvas.setWindowOrigin(0.0, 0.0);
  canvas.setViewportOrigin(canvas.width() / 2.0, canvas.height() - vLabelHeight(canvas));
  canvas.setRasterMode(canvas::RasterMode::CopyPen);
  canvas.setFill(true);

  // The section: the V from the rails down to the stringer, the sides and
  // the deck; negative y is up.
  canvas.setPen({canvas::colors::kBlack, 1.0});
  // The first point is repeated at the end to close the outline.
  const std::vector<Point> outline = {{-hw, -lift}, {0.0, 0.0}, {hw, -lift},
                                      {hw, -t},     {-hw, -t},  {-hw, -lift}};
  canvas.polyline(outline);
  canvas.setPen({canvas::colors::kBaseLine, 1.0});
  canvas.line({0.0, 0.0}, {0.0, -t});

  canvas.setPen({canvas::colors::kBlue, 1.0});
  canvas.setTextColor(canvas::colors::kBlue);
  // Right: the V lift at the rail.
  canvas.line({hw + 5.0, 0.0}, {hw + 25.0, 0.0});
  canvas.line({hw + 5.0, -lift}, {hw + 25.0, -lift});
  canvas.line({hw + 15.0, 0.0}, {hw + 15.0, -lift});
  canvas.text({hw + 28.0, -lift / 2.0 - kTextHeight / 2.0}, length(units, liftCm));
  // Left: the thickness at the stringer.
  canvas.line({-hw - 25.0, 0.0}, {-hw - 5.0, 0.0});
  canvas.line({-hw - 25.0, -t}, {-hw - 5.0, -t});
  canvas.line({-hw - 15.0, 0.0}, {-hw - 15.0, -t});
  const std::string thickness = length(units, section.thickness);
  // The text's own width is subtracted so that it ends 28 pixels left of the rail, whatever its
  // length.
  canvas.text({-hw - 28.0 - canvas.textWidth(thickness), -t / 2.0 - kTextHeight / 2.0}, thickness);
  // Below: the full width.
  const double below = kTextHeight + 6.0;
  canvas.line({-hw, 2.0}, {-hw, below + 4.0});
  canvas.line({hw, 2.0}, {hw, below + 4.0});
  canvas.line({-hw, below}, {hw, below});
  const std::string width = length(units, 2.0 * section.halfWidth);
  canvas.text({-canvas.textWidth(width) / 2.0, below + 4.0}, width);
  // Text colour goes back to black, but the pen, the origins and the raster mode stay as set here.
  canvas.setTextColor(canvas::colors::kBlack);
}

}  // namespace kor::rails
