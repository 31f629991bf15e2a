/*
 * Samples the Bezier pieces of a half section into one closed polyline, mirrors it and strokes it.
 * RDraw builds the section, drawSection sets up the canvas, and sectionOutline fills the thread's
 * shared draw buffers, so its result must be used before other code refills them.
 */
#include "core/shapelib/draw_rail.h"

#include <cmath>

#include "core/shapelib/draw_sampling.h"
#include "core/shapelib/draw_style.h"

namespace kor::shapelib {
namespace {

// The control polygon is at least as long as the curve, so its pixel length errs towards more
// samples: 30 pixels at a spacing of 1.5 gives 20.
int pieceSamples(const CubicBezier& b, double xScale, double yScale) {
  const auto leg = [&](Point2 a, Point2 c) {
    return std::hypot((c.x - a.x) * xScale, (c.y - a.y) * yScale);
  };
  const double pixels = leg(b.p0, b.p1) + leg(b.p1, b.p2) + leg(b.p2, b.p3);
  if (!std::isfinite(pixels) || pixels <= kSampleSpacing) return 1;
  return static_cast<int>(std::min(std::ceil(pixels / kSampleSpacing), 4096.0));
}

}  // namespace

const std::vector<canvas::Point>& sectionOutline(const HalfSection& section, double xScale,
                                                 double yScale) {
  const double base = section.bottomCentre().y;
  auto& half = drawBuffers().board;
  half.clear();
  half.push_back(section.bottomCentre());
  for (int i = 0; i < HalfSection::kPieceCount; ++i) {
    const CubicBezier& piece = section.piece(i);
    const int n = pieceSamples(piece, xScale, yScale);
    // Starts at 1 because the previous piece's end is already stored; the last sample is p3
    // itself, so joints carry no rounding.
    for (int k = 1; k <= n; ++k)
      half.push_back(k == n ? piece.p3 : piece.point(static_cast<double>(k) / n));
  }
  // Right half from the bottom centre round to the deck centre, then the
  // left half back down: a closed outline.
  auto& line = drawBuffers().device;
  line.clear();
  for (const Point2& p : half) line.push_back({p.x * xScale, -(p.y - base) * yScale});
  // Skips the deck centre but repeats the bottom centre, which closes the line: 4 half points give
  // 7.
  for (std::size_t i = half.size() - 1; i-- > 0;) {
    line.push_back({-half[i].x * xScale, -(half[i].y - base) * yScale});
  }
  return line;
}

void drawSection(canvas::Canvas& canvas, const HalfSection& section, double xScale, double yScale,
                 bool antialias) {
  CanvasStateGuard guard(canvas);
  canvas.setAntialias(antialias);
  // True means transparent, so only the outline is stroked.
  canvas.setFill(true);
  const auto& line = sectionOutline(section, xScale, yScale);
  canvas.setPen(curvePen(canvas, draw_colors::kRail, false));
  canvas.polyline(line);
}

void RDraw(canvas::Canvas& canvas, double thickness, double width, double vAngle, double xScale,
           double yScale, const board::RailShape& shape, board::Integer antialias) {
  drawSection(canvas, HalfSection(0.5 * width, thickness, vAngle, shape), xScale, yScale,
              antialias != 0);
}

}  // namespace kor::shapelib
