/*
 * Evaluates a cubic Bezier and its derivative from the Bernstein weights; the length integrates
 * that derivative numerically, while the area term is exact from the four points.
 */
#include "core/shapelib/cubic_bezier.h"

#include <cmath>

#include "core/shapelib/quadrature.h"

namespace kor::shapelib {

Point2 CubicBezier::point(double t) const {
  const double u = 1.0 - t;
  const double b0 = u * u * u, b1 = 3.0 * u * u * t, b2 = 3.0 * u * t * t, b3 = t * t * t;
  return {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
          b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y};
}

Point2 CubicBezier::derivative(double t) const {
  const double u = 1.0 - t;
  const double d0 = 3.0 * u * u, d1 = 6.0 * u * t, d2 = 3.0 * t * t;
  return {d0 * (p1.x - p0.x) + d1 * (p2.x - p1.x) + d2 * (p3.x - p2.x),
          d0 * (p1.y - p0.y) + d1 * (p2.y - p1.y) + d2 * (p3.y - p2.y)};
}

double CubicBezier::length() const {
  double sum = 0.0;
  for (int k = 0; k < 8; ++k) {
    // The nodes serve directly as t, so the rule has to span 0 to 1.
    const Point2 d = derivative(GaussRule8::nodes[k]);
    sum += GaussRule8::weights[k] * std::sqrt(d.x * d.x + d.y * d.y);
  }
  return sum;
}

double CubicBezier::areaTerm() const {
  // Closed form of 1/2 ∫ (x y' - y x') dt over the Bernstein basis.
  const auto cross = [](Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; };
  // A line() from (1, 0) to (0, 1) gives (2 + 2 + 1 + 1 + 2 + 2) / 20 = 0.5, positive because it
  // runs counterclockwise about the origin.
  return (6.0 * cross(p0, p1) + 3.0 * cross(p0, p2) + cross(p0, p3) + 3.0 * cross(p1, p2) +
          3.0 * cross(p1, p3) + 6.0 * cross(p2, p3)) /
         20.0;
}

}  // namespace kor::shapelib
