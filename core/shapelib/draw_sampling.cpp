#include "core/shapelib/draw_sampling.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/draw_style.h"

namespace kor::shapelib {
namespace {

// Teeth of the curvature comb stand about this far apart, device pixels.
constexpr double kToothSpacing = 6.0;
// Longest tooth drawn, device pixels: tight curves would otherwise throw
// lines across the whole view.
constexpr double kMaxTooth = 300.0;

double distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Power pieces y = y0 + c (x - x0)^p are steep at their start when p < 1;
// sampling x = x0 + span u^q with q = 1 / p spreads the samples evenly in y
// there instead of leaving the near-vertical start to one long chord.
double powerWarp(const CurveSegment& segment) {
  const double p = segment.exponent();
  return p > 0.0 && p < 1.0 ? 1.0 / p : 1.0;
}

double powerX(const CurveSegment& segment, double u) {
  const double span = segment.x1() - segment.x0();
  return segment.x0() + span * std::pow(u, powerWarp(segment));
}

int clampCount(double pixels, double spacing) {
  if (!std::isfinite(pixels) || pixels <= 0.0) return 1;
  const double n = std::ceil(pixels / spacing);
  return n >= kMaxSamplesPerPiece ? kMaxSamplesPerPiece : std::max(1, static_cast<int>(n));
}

// Pixel length of a piece, from above: the control polygon of a Bezier, the
// L1 length of the chord of a (monotone) power piece.
double pixelLength(const CurveSegment& segment, double xScale, double yScale) {
  if (segment.kind() == CurveSegment::Kind::Power) {
    const double dy = segment.value(segment.x1()) - segment.value(segment.x0());
    return std::abs(segment.x1() - segment.x0()) * xScale + std::abs(dy) * yScale;
  }
  const CubicBezier& b = segment.bezier();
  const auto leg = [&](Point2 a, Point2 c) {
    return distance((c.x - a.x) * xScale, (c.y - a.y) * yScale);
  };
  return leg(b.p0, b.p1) + leg(b.p1, b.p2) + leg(b.p2, b.p3);
}

// Point, first and second derivative of a piece at parameter u in [0, 1],
// in board units. Bezier pieces are taken as the drawn Bezier; power pieces
// as the graph of y(x).
struct Local {
  Point2 p, d, dd;
};

Local localAt(const CurveSegment& segment, double u) {
  if (segment.kind() == CurveSegment::Kind::Power || segment.bent()) {
    const double x = powerX(segment, u);
    return {{x, segment.value(x)}, {1.0, segment.slope(x)}, {0.0, segment.secondDerivative(x)}};
  }
  const CubicBezier& b = segment.bezier();
  const double v = 1.0 - u;
  const Point2 dd{
      6.0 * (v * (b.p2.x - 2.0 * b.p1.x + b.p0.x) + u * (b.p3.x - 2.0 * b.p2.x + b.p1.x)),
      6.0 * (v * (b.p2.y - 2.0 * b.p1.y + b.p0.y) + u * (b.p3.y - 2.0 * b.p2.y + b.p1.y))};
  return {b.point(u), b.derivative(u), dd};
}

}  // namespace

DrawBuffers& drawBuffers() {
  thread_local DrawBuffers buffers;
  return buffers;
}

int sampleCount(const CurveSegment& segment, double xScale, double yScale) {
  return clampCount(pixelLength(segment, std::abs(xScale), std::abs(yScale)), kSampleSpacing);
}

void sampleCurve(const PiecewiseCurve& curve, std::size_t first, std::size_t last, double xScale,
                 double yScale, std::vector<Point2>& out, double yFloor) {
  last = std::min(last, curve.size());
  for (std::size_t i = first; i < last; ++i) {
    const CurveSegment& segment = curve.segment(i);
    const int n = sampleCount(segment, xScale, yScale);
    const bool power = segment.kind() == CurveSegment::Kind::Power;
    for (int k = i == first ? 0 : 1; k <= n; ++k) {
      const double u = static_cast<double>(k) / n;
      Point2 p;
      if (power) {
        // Exact ends: the pow() of the warp must not move a station.
        const double x = k == 0 ? segment.x0() : (k == n ? segment.x1() : powerX(segment, u));
        p = {x, segment.value(x)};
      } else if (segment.bent()) {
        // A bent piece's x runs linearly: its graph at evenly spaced x.
        const double x = k == n ? segment.x1() : segment.x0() + (segment.x1() - segment.x0()) * u;
        p = {x, segment.value(x)};
      } else {
        p = k == n ? segment.bezier().p3 : segment.bezier().point(u);
      }
      p.y = std::max(p.y, yFloor);
      out.push_back(p);
    }
  }
}

void mapToPixels(std::span<const Point2> points, double xScale, double yScale,
                 std::vector<canvas::Point>& out) {
  out.clear();
  for (const Point2& p : points) out.push_back(toPixels(p, xScale, yScale));
}

void drawCurvatureComb(canvas::Canvas& canvas, const PiecewiseCurve& curve, std::size_t first,
                       std::size_t last, double xScale, double yScale, double analysisScale,
                       int mirror, bool printer) {
  if (!std::isfinite(analysisScale)) return;
  last = std::min(last, curve.size());
  // Tooth length in pixels per unit of curvature (1/cm).
  const double gain = analysisScale * 10.0 * xScale;
  auto& tips = drawBuffers().secondary;
  for (const int side : {0, 1}) {
    if ((side == 0 && mirror == 1) || (side == 1 && mirror == 0)) continue;
    const double flip = side == 0 ? 1.0 : -1.0;
    for (std::size_t i = first; i < last; ++i) {
      const CurveSegment& segment = curve.segment(i);
      const int n = std::max(2, clampCount(pixelLength(segment, xScale, yScale), kToothSpacing));
      tips.clear();
      for (int k = 0; k <= n; ++k) {
        const Local at = localAt(segment, static_cast<double>(k) / n);
        const double speed = distance(at.d.x, at.d.y);
        const double curvature = (at.d.x * at.dd.y - at.d.y * at.dd.x) / (speed * speed * speed);
        // The curve's normal in pixels, on the side the board's "up" maps to.
        const double nx = -at.d.y * yScale, ny = -at.d.x * xScale;
        const double nLength = distance(nx, ny);
        if (!std::isfinite(curvature) || !(nLength > 0.0)) continue;
        const double tooth = std::clamp(-curvature * gain, -kMaxTooth, kMaxTooth);
        const canvas::Point base = toPixels(at.p, xScale, yScale);
        const canvas::Point tip{base.x + tooth * nx / nLength, base.y + tooth * ny / nLength};
        const canvas::Point b{base.x, flip * base.y}, t{tip.x, flip * tip.y};
        canvas.setPen(detailPen(draw_colors::kCombTeeth, printer));
        canvas.line(b, t);
        tips.push_back(t);
      }
      canvas.setPen(detailPen(draw_colors::kCombEnvelope, printer));
      canvas.polyline(tips);
    }
  }
}

void drawPointMarker(canvas::Canvas& canvas, canvas::Point at, canvas::Color color, bool printer) {
  canvas.setPen({color, printer ? 2.0 : 1.0, canvas::PenStyle::Solid});
  canvas.setFill(false, color);
  canvas.circle(at, kMarkerRadius);
}

}  // namespace kor::shapelib
