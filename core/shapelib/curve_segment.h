#pragma once
// CurveSegment: one piece of a lengthwise board curve, a function y(x) over
// [x0, x1]. Two kinds:
//  - a cubic Bezier whose x runs from x0 to x1 (flexi curves, and the standard
//    curves between stations, which are cubic Hermite pieces written as
//    Beziers); y at x solves x(t) = x, directly when the controls sit at the
//    thirds and x(t) is linear, otherwise by safeguarded Newton steps;
//  - a power curve y = y0 + c (x - x0)^p, the elliptical stern-to-tail curve.
// Evaluation allocates nothing and always ends: the parameter search keeps a
// bracket and takes at most a fixed number of steps.

#include <cstdint>

#include "core/shapelib/cubic_bezier.h"

namespace kor::shapelib {

class CurveSegment {
 public:
  enum class Kind : std::uint8_t { Bezier, Power };

  CurveSegment() = default;
  // The Bezier's end points give the range; p0.x must be below p3.x.
  static CurveSegment fromBezier(const CubicBezier& bezier);
  // The cubic through a and b with the given end slopes (dy/dx). When both
  // slopes lean the way the points do but are too steep for a monotone cubic,
  // the control arms are shortened so the piece stays monotone while the end
  // slopes still hold exactly.
  static CurveSegment hermite(Point2 a, double slopeA, Point2 b, double slopeB);
  // y = a.y + c (x - a.x)^exponent through b; c is chosen to reach b.
  static CurveSegment power(Point2 a, Point2 b, double exponent);

  Kind kind() const { return m_kind; }
  double x0() const { return m_x0; }
  double x1() const { return m_x1; }
  double value(double x) const;
  double slope(double x) const;
  // d²y/dx², for curvature displays.
  double secondDerivative(double x) const;
  // The Bezier controls (Bezier kind), for drawing and for tests.
  const CubicBezier& bezier() const { return m_bezier; }
  // Power kind: coefficient c and exponent p.
  double coefficient() const { return m_c; }
  double exponent() const { return m_p; }

 private:
  void setBezier(const CubicBezier& bezier, bool linearX);
  double parameterAt(double x) const;

  Kind m_kind = Kind::Bezier;
  double m_x0 = 0, m_x1 = 0;
  CubicBezier m_bezier{};
  // x(t) and y(t) as polynomials a t^3 + b t^2 + c t + d.
  double m_ax = 0, m_bx = 0, m_cx = 0, m_dx = 0;
  double m_ay = 0, m_by = 0, m_cy = 0, m_dy = 0;
  double m_invDx = 0;
  bool m_linearX = true;
  // Power kind.
  double m_y0 = 0, m_c = 0, m_p = 1;
};

}  // namespace kor::shapelib
