#include "core/shapelib/moving_section.h"

#include <cmath>

#include "core/shapelib/quadrature.h"

namespace kor::shapelib {

namespace {

Point2 valueOf(const RatedPoint& p) { return {p.x.value, p.y.value}; }
Point2 rateOf(const RatedPoint& p) { return {p.x.rate, p.y.rate}; }
double cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }

// The integrand of a curved piece's swept surface as polynomials in t: the
// outline's tangent d(t) = d0 + d1 t + d2 t^2 and the rate of its point
// r(t) = r0 + r1 t + r2 t^2 + r3 t^3 (cheaper at many nodes than the
// Bernstein forms).
struct SweptIntegrand {
  Point2 d0, d1, d2, r0, r1, r2, r3;

  explicit SweptIntegrand(const RatedBezier& b) {
    const Point2 p0 = valueOf(b.p0), p1 = valueOf(b.p1), p2 = valueOf(b.p2), p3 = valueOf(b.p3);
    const Point2 a{p1.x - p0.x, p1.y - p0.y}, m{p2.x - p1.x, p2.y - p1.y},
        c{p3.x - p2.x, p3.y - p2.y};
    d0 = {3.0 * a.x, 3.0 * a.y};
    d1 = {6.0 * (m.x - a.x), 6.0 * (m.y - a.y)};
    d2 = {3.0 * (a.x - 2.0 * m.x + c.x), 3.0 * (a.y - 2.0 * m.y + c.y)};
    const Point2 q0 = rateOf(b.p0), q1 = rateOf(b.p1), q2 = rateOf(b.p2), q3 = rateOf(b.p3);
    r0 = q0;
    r1 = {3.0 * (q1.x - q0.x), 3.0 * (q1.y - q0.y)};
    r2 = {3.0 * (q2.x - 2.0 * q1.x + q0.x), 3.0 * (q2.y - 2.0 * q1.y + q0.y)};
    r3 = {q3.x - 3.0 * q2.x + 3.0 * q1.x - q0.x, q3.y - 3.0 * q2.y + 3.0 * q1.y - q0.y};
  }

  // |dP/du x dP/dx| at t.
  double operator()(double t) const {
    const double dx = (d2.x * t + d1.x) * t + d0.x, dy = (d2.y * t + d1.y) * t + d0.y;
    const double rx = ((r3.x * t + r2.x) * t + r1.x) * t + r0.x;
    const double ry = ((r3.y * t + r2.y) * t + r1.y) * t + r0.y;
    const double twist = rx * dy - ry * dx;
    return std::sqrt(dx * dx + dy * dy + twist * twist);
  }
};

// Surface swept by a curved piece, per cm (8-point Gauss–Legendre, as its
// length is measured).
double sweptByCurve(const RatedBezier& piece) {
  const SweptIntegrand f(piece);
  double sum = 0.0;
  for (std::size_t k = 0; k < GaussRule8::nodes.size(); ++k) {
    sum += GaussRule8::weights[k] * f(GaussRule8::nodes[k]);
  }
  return sum;
}

// Surface swept by a straight piece between two of its parameters, per cm.
// Its tangent D is constant and the rate of its point runs linearly from R0
// to R3, so the integrand is sqrt(|D|^2 + (c0 + c1 t)^2): exact at one point
// when c1 is 0 (a side or a deck that keeps its direction), else 3-point
// Gauss–Legendre.
double sweptByLine(const RatedBezier& piece, double t0, double t1) {
  const Point2 p0 = valueOf(piece.p0), p3 = valueOf(piece.p3);
  const Point2 d{p3.x - p0.x, p3.y - p0.y};
  const Point2 r0 = rateOf(piece.p0), r3 = rateOf(piece.p3);
  const double square = d.x * d.x + d.y * d.y;
  const double c0 = cross(r0, d), c1 = cross({r3.x - r0.x, r3.y - r0.y}, d);
  if (c1 == 0.0) return (t1 - t0) * std::sqrt(square + c0 * c0);
  double sum = 0.0;
  for (std::size_t k = 0; k < GaussRule3::nodes.size(); ++k) {
    const double twist = c0 + c1 * (t0 + (t1 - t0) * GaussRule3::nodes[k]);
    sum += GaussRule3::weights[k] * std::sqrt(square + twist * twist);
  }
  return sum * (t1 - t0);
}

}  // namespace

HalfSection MovingSection::section() const {
  std::array<CubicBezier, HalfSection::kPieceCount> pieces{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const RatedBezier& b = m_pieces[i];
    pieces[i] = {valueOf(b.p0), valueOf(b.p1), valueOf(b.p2), valueOf(b.p3)};
  }
  return HalfSection(pieces);
}

CubicBezier MovingSection::rate(int piece) const {
  const RatedBezier& b = m_pieces[piece];
  return {rateOf(b.p0), rateOf(b.p1), rateOf(b.p2), rateOf(b.p3)};
}

MovingSection::Surface MovingSection::surface() const {
  if (!(m_pieces[HalfSection::kSide].p0.x.value > 0.0)) return {};
  const RatedBezier& side = m_pieces[HalfSection::kSide];
  Surface s;
  s.bottom = sweptByLine(m_pieces[HalfSection::kBottom], 0.0, 1.0) +
             sweptByCurve(m_pieces[HalfSection::kTuck]) + sweptByLine(side, 0.0, 0.5);
  s.deck = sweptByLine(side, 0.5, 1.0) + sweptByCurve(m_pieces[HalfSection::kRailTop]) +
           sweptByLine(m_pieces[HalfSection::kDeck], 0.0, 1.0);
  return s;
}

}  // namespace kor::shapelib
