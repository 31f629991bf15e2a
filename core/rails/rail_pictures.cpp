/*
 * Draws the rail designer's views on a canvas the caller supplies. For a section, fitRailFrame()
 * works out a scale and origin, which are then handed to drawRailSection(); the plan, the flow
 * chart and the preview fit themselves to the canvas size. Coordinates are relative to the
 * canvas's viewport origin, so each drawing function sets the origins it needs and leaves the
 * viewport origin at 0,0 once it has drawn.
 */
#include "core/rails/rail_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/rails/rail_sliders.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_rail.h"
#include "core/text/number_format.h"

namespace kor::rails {
namespace {

using canvas::Point;

constexpr canvas::Color kLightRed{255, 64, 64};
constexpr canvas::Color kLightBlue{64, 64, 255};
constexpr double kLine = 15.0;  // pixels between printed lines

// The four lines of numbers and the small plan view above the section.
constexpr double kHeadroom = 5.0 + 4.0 * kLine;

// Fits by width first, then by height if the section would be too tall. For 50 across and 30 thick
// in a 600 by 400 picture, the width gives 600 / 55 = 10.9, but 30 * 10.9 = 327 exceeds the room
// of 400 - 30 - 65 = 305, so the scale becomes 305 / 31.5 = 9.68.
double fitScale(double across, double thickness, int pictureWidth, int pictureHeight) {
  double scale = across > 0.0 ? pictureWidth / (1.1 * across) : 0.0;
  // At least 1, because a picture lower than 95 pixels would otherwise leave a negative room and
  // so a negative scale.
  const double room = std::max(pictureHeight - 30.0 - kHeadroom, 1.0);
  if (thickness > 0.0 && (!(scale > 0.0) || thickness * scale > room)) {
    scale = room / (1.05 * thickness);
  }
  return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

}  // namespace

RailFrame fitRailFrame(double width, double thickness, RailView view, int pictureWidth,
                       int pictureHeight) {
  const bool half = view == RailView::Half;
  RailFrame frame;
  frame.scale = fitScale(half ? width / 2.0 : width, thickness, pictureWidth, pictureHeight);
  frame.originX = half ? pictureWidth - 2.0 : pictureWidth / 2.0;
  // The same 30 pixels that fitScale() takes off the height; change both together.
  frame.originY = pictureHeight - 30.0;
  return frame;
}

void drawRailSection(canvas::Canvas& canvas, const RailSection& section,
                     const board::RailShape& rail, const RailFrame& frame, std::string_view heading,
                     units::DisplayUnits units, bool antialias) {
  canvas.setWindowOrigin(0.0, 0.0);
  if (section.drawable()) {
    canvas.setViewportOrigin(frame.originX, frame.originY);
    shapelib::RDraw(canvas, section.thickness, section.width, section.vAngle, frame.scale,
                    frame.scale, rail, antialias ? 1 : 0);
  }
  canvas.setViewportOrigin(0.0, 0.0);
  const auto length = [&](double v) {
    return units::FormatLength(units, units::LengthKind::Short, v);
  };
  const std::string angle =
      text::formatNumber(section.vAngle * 180.0 / std::numbers::pi, "##0.000") + "\u00b0";
  canvas.setTextColor(canvas::colors::kBlack);
  canvas.text({5.0, 5.0}, heading);
  canvas.text({5.0, 5.0 + kLine}, "Plan Width " + length(section.width));
  canvas.text({5.0, 5.0 + 2 * kLine}, "Thickness " + length(section.thickness));
  canvas.text({5.0, 5.0 + 3 * kLine}, "V angle " + angle);
}

void drawSmallPlan(canvas::Canvas& canvas, const shapelib::BoardShape& shape, double x) {
  const double length = shape.planLength();
  if (!(length > 0.0)) return;
  // At most 30% of the width, and no taller than the lines of numbers
  // beside it, so it never reaches the section below.
  double widest = 0.0;
  for (int i = 0; i <= 64; ++i) widest = std::max(widest, shape.planHalfWidth(length * i / 64.0));
  // The smaller of two limits. With a canvas 600 wide, a plan 250 long and a half width of 30, the
  // length allows 180 / 250 = 0.72 and the height 57 / 60 = 0.95, so 0.72 is used. The 1e9 lets
  // the length decide when the board has no width.
  const double scale = std::min(canvas.width() * 0.3 / length,
                                widest > 0.0 ? (kHeadroom - 8.0) / (2.0 * widest) : 1e9);
  const double left = canvas.width() - length * scale - 8.0, middle = 4.0 + widest * scale;
  canvas.setWindowOrigin(0.0, 0.0);
  canvas.setViewportOrigin(left, middle);
  shapelib::CurveDrawOptions options;
  options.bothHalves = true;
  shapelib::drawPlan(canvas, shape, scale, scale, options);
  // At least 4 pixels to each side, so the line stays visible where the board is narrow.
  const double across = std::max(shape.halfWidth(x) * scale, 4.0);
  canvas.setPen({canvas::colors::kRed, 1.0});
  canvas.line({shape.planPosition(x) * scale, -across}, {shape.planPosition(x) * scale, across});
  canvas.setViewportOrigin(0.0, 0.0);
}

void drawValuesTable(canvas::Canvas& canvas,
                     const std::array<board::RailShape, kSectionCount>& rails) {
  canvas.setWindowOrigin(0.0, 0.0);
  canvas.setViewportOrigin(5.0, 5.0);
  // Columns at the heading's bars, so the table reads in any font.
  const auto columnsOf = [&canvas](std::string_view heading) {
    std::array<double, 6> x{};
    for (std::size_t i = 0, c = 0; i < heading.size() && c < 5; ++i) {
      // x[n] is the width of the heading up to and including its n-th bar, and x[0] stays 0. A
      // heading with fewer than five bars would leave the later columns at 0.
      if (heading[i] == '|') x[++c] = canvas.textWidth(heading.substr(0, i + 1));
    }
    return x;
  };
  const auto blocks = valuesTable(rails);
  double y = 0.0;
  const std::array<std::string_view, 2> headings = {kValuesHeading1, kValuesHeading2};
  const std::array<canvas::Color, 2> colours = {kLightRed, kLightBlue};
  for (std::size_t b = 0; b < 2; ++b) {
    const auto x = columnsOf(headings[b]);
    canvas.setTextColor(colours[b]);
    canvas.text({0.0, y}, headings[b]);
    canvas.text({0.0, y + kLine}, std::string(64, '-'));
    y += 2 * kLine;
    for (const ValuesRow& row : blocks[b]) {
      canvas.text({0.0, y}, row.name);
      for (std::size_t c = 0; c < 4; ++c) {
        // Cell c is right-aligned, one space short of bar c + 2: the first cell lies between bars
        // 1 and 2, the fourth between bars 4 and 5.
        const double right = x[c + 2] - canvas.textWidth("| ");
        canvas.text({right - canvas.textWidth(row.cells[c]), y}, row.cells[c]);
      }
      canvas.text({x[5] - canvas.textWidth("|"), y}, "|");
      y += kLine;
    }
    y += kLine;
  }
  canvas.setViewportOrigin(0.0, 0.0);
}

void drawFlowChart(canvas::Canvas& canvas, const shapelib::BoardShape& shape, int slider) {
  const double length = shape.foilLength();
  if (!(length > 0.0)) return;
  canvas.setWindowOrigin(0.0, 0.0);
  canvas.setViewportOrigin(0.0, 0.0);
  const double left = 10.0, right = canvas.width() - 10.0;
  const double bottom = canvas.height() - kLine - 4.0, top = 2.0 * kLine + 4.0;
  const double xScale = (right - left) / length;
  const double yScale = std::max(bottom - top, 1.0);
  // Value 0 lies on the bottom line and 1 on the top line. In a canvas 300 high, bottom is 281 and
  // top 34, so 0.5 gives 281 - 0.5 * 247 = 157.5. The clamp lets a value run past the lines by at
  // most half the chart's height.
  const auto toPoint = [&](double x, double v) {
    return Point{left + x * xScale, bottom - std::clamp(v, -0.5, 1.5) * yScale};
  };
  canvas.setPen({canvas::colors::kGrey, 1.0});
  canvas.line({left, bottom}, {right, bottom});
  canvas.line({left, top}, {right, top});
  // Every 5 cm and the bow; one buffer per call is small next to the picture.
  std::vector<Point> line;
  line.reserve(static_cast<std::size_t>(length / 5.0) + 2);
  for (double x = 0.0; x < length; x += 5.0) {
    line.push_back(toPoint(x, railValue(shape.rail(x), slider)));
  }
  // The loop stops short of the bow, so its point is added here once; a length of 250 makes 50 + 1
  // points.
  line.push_back(toPoint(length, railValue(shape.rail(length), slider)));
  canvas.setPen({canvas::colors::kBlack, 1.0});
  canvas.polyline(line);
  canvas.setTextColor(canvas::colors::kBlue);
  canvas.setFill(true);
  for (std::size_t k = 0; k < kSectionCount; ++k) {
    const double x = shape.railStations()[k];
    const double v = railValue(shape.rail(x), slider);
    const Point p = toPoint(x, v);
    canvas.setPen({canvas::colors::kBlue, 1.0});
    canvas.circle(p, 3.0);
    const std::string label =
        std::string(kSectionNames[k]) + " " + text::formatNumber(v, "##0.00%");
    const double width = canvas.textWidth(label);
    const double at = std::clamp(p.x - width / 2.0, 0.0, canvas.width() - width);
    // The label goes 19 pixels above the mark, or 4 below it when it would leave the canvas: a
    // mark at 9 gets its label at 13.
    canvas.text({at, p.y - kLine - 4.0 < 0.0 ? p.y + 4.0 : p.y - kLine - 4.0}, label);
  }
  canvas.setTextColor(canvas::colors::kBlack);
  canvas.text(
      {left, 2.0},
      std::string(
          kRailSliderNames[static_cast<std::size_t>(std::clamp(slider, 0, kRailSliderCount - 1))]));
}

void drawRailPreview(canvas::Canvas& canvas, const RailSection& section,
                     const board::RailShape& rail, bool antialias) {
  if (!section.drawable()) return;
  // Fits the width, then the height less 3 pixels, with no room kept for text. On a canvas of 200
  // by 100, a section 50 wide and 30 thick gives 200 / 55 = 3.64, too tall at 109, so 97 / 31.5 =
  // 3.08 is used.
  double scale = canvas.width() / (1.1 * section.width);
  if (section.thickness * scale > canvas.height() - 3.0) {
    scale = (canvas.height() - 3.0) / (1.05 * section.thickness);
  }
  if (!(scale > 0.0) || !std::isfinite(scale)) return;
  canvas.setWindowOrigin(0.0, 0.0);
  canvas.setViewportOrigin(canvas.width() / 2.0, canvas.height() - 3.0);
  shapelib::RDraw(canvas, section.thickness, section.width, section.vAngle, scale, scale, rail,
                  antialias ? 1 : 0);
  canvas.setViewportOrigin(0.0, 0.0);
}

}  // namespace kor::rails
