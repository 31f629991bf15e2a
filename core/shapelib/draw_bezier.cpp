/*
 * Turns a cubic Bezier in cm into one polyline in pixels, and draws control figures whose points
 * are already pixels. The curve is collected in the shared device buffer of drawBuffers(), which
 * is cleared first, so points that another drawing left there are lost. The control functions
 * share the same knot and handle marks; the two animated ones switch the raster mode around them
 * and put the old one back.
 */
#include "core/shapelib/draw_bezier.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/shapelib/cubic_bezier.h"
#include "core/shapelib/draw_sampling.h"
#include "core/shapelib/draw_style.h"

namespace kor::shapelib {
namespace {

constexpr int kMaxBezierSteps = 10000;

canvas::Point toPoint(const PointPair& p) {
  return {static_cast<double>(p[0]), static_cast<double>(p[1])};
}

void knotMark(canvas::Canvas& canvas, canvas::Point at) {
  const double h = 0.5 * kKnotMarkSize;
  const std::array<canvas::Point, 5> square{{{at.x - h, at.y - h},
                                             {at.x + h, at.y - h},
                                             {at.x + h, at.y + h},
                                             {at.x - h, at.y + h},
                                             {at.x - h, at.y - h}}};
  canvas.polyline(square);
}

void control(canvas::Canvas& canvas, canvas::Point knot, canvas::Point handle) {
  canvas.line(knot, handle);
  knotMark(canvas, knot);
  canvas.circle(handle, kHandleMarkRadius);
}

}  // namespace

void bezier_curv(canvas::Canvas& canvas, double step, double x0, double y0, double x1, double y1,
                 double x2, double y2, double x3, double y3, board::Integer mirror, double xScale,
                 double yScale, board::Integer antialias) {
  // The arguments give both knots first and then both handles, while the Bezier takes its controls
  // in order along the curve, so they are reordered here.
  const CubicBezier bezier{{x0, y0}, {x2, y2}, {x3, y3}, {x1, y1}};
  int steps = kMaxBezierSteps;
  // A step of 0.3 gives 1 / 0.3 = 3.33, rounded up to 4 equal pieces. A zero, negative or
  // non-finite step keeps the maximum, and clamping before the cast keeps a tiny step from
  // overflowing int.
  if (std::isfinite(step) && step > 0.0) {
    // A step that divides 1 up to rounding gives exactly 1 / step pieces.
    const double pieces = std::ceil(1.0 / step - 1e-6);
    steps = static_cast<int>(std::clamp(pieces, 1.0, static_cast<double>(kMaxBezierSteps)));
  }
  const bool oldAntialias = canvas.antialias();
  canvas.setAntialias(antialias != 0);
  auto& line = drawBuffers().device;
  line.clear();
  for (int k = 0; k <= steps; ++k) {
    const Point2 p = k == steps ? bezier.p3 : bezier.point(static_cast<double>(k) / steps);
    line.push_back(toPixels(p, xScale, yScale));
  }
  canvas.polyline(line);
  if (flagOn(mirror)) {
    for (auto& p : line) p.y = -p.y;
    canvas.polyline(line);
  }
  canvas.setAntialias(oldAntialias);
}

void bez_control(canvas::Canvas& canvas, const PointPair& knot, const PointPair& handle) {
  control(canvas, toPoint(knot), toPoint(handle));
}

void ani_bez_control(canvas::Canvas& canvas, int /*index*/, const PointPair& knot,
                     const PointPair& handle) {
  const canvas::RasterMode mode = canvas.rasterMode();
  canvas.setRasterMode(canvas::RasterMode::NotXorPen);
  control(canvas, toPoint(knot), toPoint(handle));
  canvas.setRasterMode(mode);
}

void ani_dbl_bez_control(canvas::Canvas& canvas, int /*index*/, const PointPair& knot,
                         const PointPair& handle, double armLength) {
  const canvas::RasterMode mode = canvas.rasterMode();
  canvas.setRasterMode(canvas::RasterMode::NotXorPen);
  const canvas::Point k = toPoint(knot), h = toPoint(handle);
  const double dx = h.x - k.x, dy = h.y - k.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  knotMark(canvas, k);
  canvas.circle(h, kHandleMarkRadius);
  // A handle lying on its knot gives no direction, so only the two marks are drawn. Otherwise the
  // partner lies opposite: knot (10, 10), handle (13, 14) and armLength 10 give length 5 and
  // partner (4, 2).
  if (length > 0.0 && std::isfinite(armLength)) {
    const canvas::Point partner{k.x - armLength * dx / length, k.y - armLength * dy / length};
    // One straight line through the knot rather than two arms meeting there.
    canvas.line(partner, h);
    canvas.circle(partner, kHandleMarkRadius);
  }
  canvas.setRasterMode(mode);
}

}  // namespace kor::shapelib
