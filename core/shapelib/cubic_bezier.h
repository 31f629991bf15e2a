#pragma once
// A cubic Bezier in the plane: start point, two control points, end point.
// Shared by the board's lengthwise curves (x along the board, y a width or a
// height) and by the cross-section pieces (lateral offset, height).

namespace kor::shapelib {

struct Point2 {
  double x = 0;
  double y = 0;
  bool operator==(const Point2&) const = default;
};

struct CubicBezier {
  Point2 p0, p1, p2, p3;

  // A straight line as a Bezier with its controls at the thirds, so that the
  // parameter runs at constant speed.
  static CubicBezier line(Point2 a, Point2 b) {
    constexpr double kThird = 1.0 / 3.0;
    const double dx = (b.x - a.x) * kThird, dy = (b.y - a.y) * kThird;
    return {a, {a.x + dx, a.y + dy}, {b.x - dx, b.y - dy}, b};
  }

  Point2 point(double t) const;
  Point2 derivative(double t) const;
  // Length of the curve (8-point Gauss–Legendre on the speed).
  double length() const;
  // The curve's share of a closed outline's area, 1/2 ∫ (x y' - y x') dt.
  double areaTerm() const;
};

}  // namespace kor::shapelib
