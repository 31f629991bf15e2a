#include "core/shapelib/draw_flat_areas.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/draw_sampling.h"
#include "core/shapelib/draw_style.h"
#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {
namespace {

// Calls visit(x) at foil positions from the stern to the bow, a sample every
// kSampleSpacing pixels and one exactly at every breakpoint, so that rail
// stations and V positions are not cut across.
template <class Visit>
void alongBoard(const BoardShape& shape, double xScale, Visit&& visit) {
  const auto breaks = shape.breakpoints();
  if (breaks.empty()) return;
  visit(breaks[0]);
  for (std::size_t j = 1; j < breaks.size(); ++j) {
    const double from = breaks[j - 1], span = breaks[j] - from;
    const double pixels = span * std::abs(xScale);
    const int n = std::isfinite(pixels) && pixels > kSampleSpacing
                      ? static_cast<int>(std::min<double>(std::ceil(pixels / kSampleSpacing),
                                                          kMaxSamplesPerPiece))
                      : 1;
    for (int k = 1; k < n; ++k) visit(from + span * k / n);
    visit(breaks[j]);
  }
}

void drawWithMirror(canvas::Canvas& canvas, std::vector<canvas::Point>& line, bool bothHalves) {
  canvas.polyline(line);
  if (!bothHalves) return;
  for (auto& p : line) p.y = -p.y;
  canvas.polyline(line);
}

// Moves an open polyline sideways by distance: to the right of its direction
// of travel when distance > 0. Joints are mitred (the miter capped at four
// times the distance, so a sharp corner cannot throw a spike).
void offsetPolyline(std::span<const Point2> in, double distance, std::vector<Point2>& out) {
  out.clear();
  const std::size_t n = in.size();
  if (n < 2) return;
  const auto rightNormal = [&](std::size_t i) {  // of the leg from in[i] to in[i + 1]
    const double dx = in[i + 1].x - in[i].x, dy = in[i + 1].y - in[i].y;
    const double length = std::sqrt(dx * dx + dy * dy);
    return length > 0.0 ? Point2{dy / length, -dx / length} : Point2{0.0, 0.0};
  };
  Point2 previous = rightNormal(0);
  for (std::size_t i = 0; i < n; ++i) {
    Point2 next = i + 1 < n ? rightNormal(i) : previous;
    if (next.x == 0.0 && next.y == 0.0) next = previous;  // a repeated point
    if (i == 0) previous = next;
    const double dot = previous.x * next.x + previous.y * next.y;
    const double scale = 1.0 + dot > 0.125 ? 1.0 / (1.0 + dot) : 8.0;  // miter <= 4 x distance
    const Point2 miter{(previous.x + next.x) * scale, (previous.y + next.y) * scale};
    out.push_back({in[i].x + distance * miter.x, in[i].y + distance * miter.y});
    previous = next;
  }
}

}  // namespace

void drawPlanFlatAreas(canvas::Canvas& canvas, const BoardShape& shape, double xScale,
                       double yScale, bool bothHalves) {
  CanvasStateGuard guard(canvas);
  canvas.setFill(true);
  DrawBuffers& buffers = drawBuffers();
  auto& tuck = buffers.device;
  auto& deckEdge = buffers.secondary;
  tuck.clear();
  deckEdge.clear();
  alongBoard(shape, xScale, [&](double x) {
    const HalfSection section = shape.section(x);
    const double px = shape.planPosition(x) * xScale;
    tuck.push_back({px, -section.tuckPoint().x * yScale});
    deckEdge.push_back({px, -section.piece(HalfSection::kDeck).p0.x * yScale});
  });
  canvas::Pen pen = curvePen(canvas, draw_colors::kFlatArea, false);
  canvas.setPen(pen);
  drawWithMirror(canvas, tuck, bothHalves);
  pen.style = canvas::PenStyle::Dot;
  canvas.setPen(pen);
  drawWithMirror(canvas, deckEdge, bothHalves);
}

void drawFoilFlatAreas(canvas::Canvas& canvas, const BoardShape& shape, double xScale,
                       double yScale) {
  CanvasStateGuard guard(canvas);
  canvas.setFill(true);
  DrawBuffers& buffers = drawBuffers();
  auto& apex = buffers.device;
  auto& tuck = buffers.secondary;
  apex.clear();
  tuck.clear();
  alongBoard(shape, xScale, [&](double x) {
    const HalfSection section = shape.section(x);
    apex.push_back({x * xScale, -section.apex().y * yScale});
    tuck.push_back({x * xScale, -section.tuckPoint().y * yScale});
  });
  canvas::Pen pen = curvePen(canvas, draw_colors::kFlatArea, false);
  canvas.setPen(pen);
  canvas.polyline(apex);
  pen.style = canvas::PenStyle::Dot;
  canvas.setPen(pen);
  canvas.polyline(tuck);
}

void drawInnerPlan(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
                   double sandwichThickness, bool bothHalves) {
  const double t = std::abs(sandwichThickness);
  const PiecewiseCurve& curve = shape.planCurve();
  if (!(t > 0.0) || !std::isfinite(t) || curve.size() == 0) return;
  CanvasStateGuard guard(canvas);
  canvas.setFill(true);
  DrawBuffers& buffers = drawBuffers();
  // The half outline closed to the centre line at the stern, travelled
  // stern to bow: its right-hand side is the inside of the board.
  auto& outline = buffers.board;
  outline.clear();
  if (curve.value(curve.start()) > 0.0) outline.push_back({curve.start(), 0.0});
  sampleCurve(curve, 0, curve.size(), xScale, yScale, outline, 0.0);
  if (outline.back().y > 0.0) outline.push_back({curve.end(), 0.0});
  thread_local std::vector<Point2> inner;
  offsetPolyline(outline, t, inner);
  // Keep the run that lies on the board's side of the centre line; it ends
  // where the line reaches the centre line near the bow.
  auto& line = buffers.device;
  line.clear();
  for (std::size_t i = 0; i < inner.size(); ++i) {
    Point2 p = inner[i];
    if (p.y < 0.0) {
      if (i > 0 && !line.empty() && inner[i - 1].y > 0.0) {
        const Point2 a = inner[i - 1];
        const double u = a.y / (a.y - p.y);
        line.push_back(toPixels({a.x + u * (p.x - a.x), 0.0}, xScale, yScale));
      }
      if (!line.empty()) break;
      continue;
    }
    line.push_back(toPixels(p, xScale, yScale));
  }
  canvas.setPen(curvePen(canvas, draw_colors::kInner, false));
  drawWithMirror(canvas, line, bothHalves);
}

void drawInnerFoil(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
                   double deckSandwichThickness, double bottomSandwichThickness) {
  const double deckSkin =
      std::isfinite(deckSandwichThickness) ? std::abs(deckSandwichThickness) : 0;
  const double bottomSkin =
      std::isfinite(bottomSandwichThickness) ? std::abs(bottomSandwichThickness) : 0;
  if (!(deckSkin > 0.0) && !(bottomSkin > 0.0)) return;
  CanvasStateGuard guard(canvas);
  canvas.setFill(true);
  canvas.setPen(curvePen(canvas, draw_colors::kInner, false));
  DrawBuffers& buffers = drawBuffers();
  thread_local std::vector<Point2> moved;
  const double core = deckSkin + bottomSkin;
  // Deck moved down (to the right travelling bow-wards), rocker moved up.
  for (const bool deck : {true, false}) {
    const double skin = deck ? deckSkin : bottomSkin;
    if (!(skin > 0.0)) continue;
    auto& line = buffers.board;
    line.clear();
    const PiecewiseCurve& curve = deck ? shape.deckCurve() : shape.rockerCurve();
    sampleCurve(curve, 0, curve.size(), xScale, yScale, line);
    if (deck) {
      for (auto& p : line) p.y = std::max(p.y, shape.rocker(p.x));
    }
    offsetPolyline(line, deck ? skin : -skin, moved);
    // Only where the board is thicker than both skins together.
    auto& pixels = buffers.device;
    pixels.clear();
    for (std::size_t i = 0; i < moved.size(); ++i) {
      const bool inside = shape.thickness(line[i].x) > core;
      if (inside) pixels.push_back(toPixels(moved[i], xScale, yScale));
      if ((!inside || i + 1 == moved.size()) && !pixels.empty()) {
        canvas.polyline(pixels);
        pixels.clear();
      }
    }
  }
}

void PLANBev(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale,
             board::Integer both) {
  drawPlanFlatAreas(canvas, compiledShape(board), xScale, yScale, flagOn(both));
}

void FOILBev(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale) {
  drawFoilFlatAreas(canvas, compiledShape(board), xScale, yScale);
}

void innerP(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale) {
  const double thickness = board.DeckSandwichThickness;
  drawInnerPlan(canvas, compiledShape(board), xScale, yScale, thickness);
}

void innerF(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale) {
  const double deck = board.DeckSandwichThickness, bottom = board.BottomSandwichThickness;
  drawInnerFoil(canvas, compiledShape(board), xScale, yScale, deck, bottom);
}

}  // namespace kor::shapelib
