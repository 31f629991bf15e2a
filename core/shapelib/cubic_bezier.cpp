#include "core/shapelib/cubic_bezier.h"

#include <cmath>

#include "core/shapelib/quadrature.h"

namespace kor::shapelib {

CubicBezier CubicBezier::line(Point2 a, Point2 b) {
  const Point2 d{(b.x - a.x) / 3.0, (b.y - a.y) / 3.0};
  return {a, {a.x + d.x, a.y + d.y}, {b.x - d.x, b.y - d.y}, b};
}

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
    const Point2 d = derivative(GaussRule8::nodes[k]);
    sum += GaussRule8::weights[k] * std::hypot(d.x, d.y);
  }
  return sum;
}

double CubicBezier::areaTerm() const {
  double sum = 0.0;
  for (int k = 0; k < 3; ++k) {
    const double t = GaussRule3::nodes[k];
    const Point2 p = point(t);
    const Point2 d = derivative(t);
    sum += GaussRule3::weights[k] * (p.x * d.y - p.y * d.x);
  }
  return 0.5 * sum;
}

}  // namespace kor::shapelib
