#pragma once
// CurveSegment: one piece of a lengthwise board curve, a function y(x) over
// [x0, x1]. Two kinds:
//  - a cubic Bezier whose x runs from x0 to x1 (flexi curves, and the standard
//    curves between stations, which are cubic Hermite pieces written as
//    Beziers); y at x solves x(t) = x, directly when the controls sit at the
//    thirds and x(t) is linear, otherwise by safeguarded Newton steps;
//  - a power curve y = y0 + c (x - x0)^p, the elliptical stern-to-tail curve.
// A Bezier piece whose x runs linearly can be given the second derivatives it
// ends with (withEndBends): y then gains two quintic terms that vanish with
// their slopes at both ends, so the piece keeps its stations and end slopes
// and meets its neighbours with the same curvature.
// Evaluation allocates nothing and always ends: the parameter search keeps a
// bracket and takes at most a fixed number of steps.

#include <array>
#include <cstdint>

#include "core/shapelib/cubic_bezier.h"

namespace kor::shapelib {

// A point of a curve y(x) with its slope and second derivative.
struct CurveKnot {
  double x = 0, y = 0, slope = 0, bend = 0;
};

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
  // The quintic through a and b with the given end slopes and second
  // derivatives (dy/dx, d²y/dx²); x runs linearly.
  static CurveSegment quintic(Point2 a, double slopeA, double bendA, Point2 b, double slopeB,
                              double bendB);
  // The C2 chain of quintic Hermite pieces through the knots (in increasing
  // x, at most kMaxChain + 1 of them); x runs linearly. bezier() is the cubic
  // through its ends with their slopes, for estimates.
  static constexpr int kMaxChain = 3;
  static CurveSegment quinticChain(const CurveKnot* knots, int count);
  // y = a.y + c (x - a.x)^exponent through b; c is chosen to reach b.
  static CurveSegment power(Point2 a, Point2 b, double exponent);

  // Whether withEndBends applies: a Bezier piece whose x runs linearly.
  bool bendable() const {
    return m_kind == Kind::Bezier && m_linearX && m_invDx > 0.0 && m_chain == 0;
  }
  // This piece with d²y/dx² = start at x0 and = end at x1; its value and
  // slope at both ends are unchanged. Only for a bendable piece (otherwise
  // the piece itself); a bent piece can be bent again.
  CurveSegment withEndBends(double start, double end) const;
  // Slope and second derivative (in x) at parameter t of a bendable piece,
  // straight from its polynomials: cheap enough to check a piece's shape
  // while the curve is built.
  Point2 derivativesAt(double t) const {
    const double dy =
        (((5.0 * m_fy * t + 4.0 * m_ey) * t + 3.0 * m_ay) * t + 2.0 * m_by) * t + m_cy;
    const double ddy = ((20.0 * m_fy * t + 12.0 * m_ey) * t + 6.0 * m_ay) * t + 2.0 * m_by;
    return {dy * m_invDx, ddy * m_invDx * m_invDx};
  }
  // Whether the piece carries the quintic terms: it is then no longer the
  // Bezier of bezier(), which stays the plain cubic for estimates.
  bool bent() const { return m_ey != 0.0 || m_fy != 0.0 || m_chain > 0; }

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
  // x(t) as a polynomial a t^3 + b t^2 + c t + d, y(t) as
  // f t^5 + e t^4 + a t^3 + b t^2 + c t + d (e and f 0 unless bent).
  double m_ax = 0, m_bx = 0, m_cx = 0, m_dx = 0;
  double m_fy = 0, m_ey = 0, m_ay = 0, m_by = 0, m_cy = 0, m_dy = 0;
  double m_invDx = 0;
  bool m_linearX = true;
  // Power kind.
  double m_y0 = 0, m_c = 0, m_p = 1;
  // A quintic chain: its knots' x and each piece's y in powers of its own
  // parameter u in [0, 1].
  int m_chain = 0;
  std::array<double, kMaxChain + 1> m_chainX{};
  std::array<double, kMaxChain> m_chainInvH{};
  std::array<std::array<double, 6>, kMaxChain> m_chainY{};
  // The knots' values, exact at the knots.
  std::array<double, kMaxChain + 1> m_chainKnotY{};
  struct ChainAt {
    const std::array<double, 6>* poly;
    double u, invH;
    int index;
  };
  ChainAt chainAt(double x) const;
};

}  // namespace kor::shapelib
