#include "core/shapelib/curve_segment.h"

#include <algorithm>
#include <cmath>

namespace kor::shapelib {

namespace {
// Below this the power curve's slope is taken at a small distance instead of
// at the singular start point, so it stays finite.
constexpr double kPowerSlopeOffset = 1e-9;
}  // namespace

CurveSegment CurveSegment::fromBezier(const CubicBezier& bezier) {
  CurveSegment segment;
  const double dx = bezier.p3.x - bezier.p0.x;
  const double thirds = std::abs(bezier.p1.x - (bezier.p0.x + dx / 3.0)) +
                        std::abs(bezier.p2.x - (bezier.p3.x - dx / 3.0));
  segment.setBezier(bezier, thirds <= 1e-12 * std::max(1.0, std::abs(dx)));
  return segment;
}

CurveSegment CurveSegment::hermite(Point2 a, double slopeA, Point2 b, double slopeB) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  double arm = dx / 3.0;
  bool linearX = true;
  // A cubic Hermite piece is monotone when (slopeA + slopeB) / secant <= 3.
  // Beyond that, shorten both arms along their tangents until the control
  // polygon is monotone: y(t) and x(t) both monotone make y(x) monotone.
  if (dy != 0.0 && slopeA * dy >= 0.0 && slopeB * dy >= 0.0) {
    const double sum = std::abs(slopeA) + std::abs(slopeB);
    if (sum * arm > std::abs(dy)) {
      arm = std::abs(dy) / sum;
      linearX = false;
    }
  }
  CurveSegment segment;
  const CubicBezier bezier{a, {a.x + arm, a.y + arm * slopeA}, {b.x - arm, b.y - arm * slopeB}, b};
  segment.setBezier(bezier, linearX);
  return segment;
}

CurveSegment CurveSegment::quintic(Point2 a, double slopeA, double bendA, Point2 b, double slopeB,
                                   double bendB) {
  const double arm = (b.x - a.x) / 3.0;
  CurveSegment segment;
  segment.setBezier({a, {a.x + arm, a.y + arm * slopeA}, {b.x - arm, b.y - arm * slopeB}, b}, true);
  return segment.withEndBends(bendA, bendB);
}

CurveSegment CurveSegment::quinticChain(const CurveKnot* knots, int count) {
  count = std::clamp(count, 2, kMaxChain + 1);
  const CurveKnot &a = knots[0], &b = knots[count - 1];
  const double arm = (b.x - a.x) / 3.0;
  CurveSegment segment;
  segment.setBezier(
      {{a.x, a.y}, {a.x + arm, a.y + arm * a.slope}, {b.x - arm, b.y - arm * b.slope}, {b.x, b.y}},
      true);
  // The quintic Hermite basis in powers of u, for (y0, h s0, h² b0, y1, h s1, h² b1).
  static constexpr double kBasis[6][6] = {{1, 0, 0, -10, 15, -6},       {0, 1, 0, -6, 8, -3},
                                          {0, 0, 0.5, -1.5, 1.5, -0.5}, {0, 0, 0, 10, -15, 6},
                                          {0, 0, 0, -4, 7, -3},         {0, 0, 0, 0.5, -1, 0.5}};
  segment.m_chain = count - 1;
  for (int k = 0; k < count; ++k) {
    segment.m_chainX[k] = knots[k].x;
    segment.m_chainKnotY[k] = knots[k].y;
  }
  for (int k = 0; k + 1 < count; ++k) {
    const CurveKnot &p = knots[k], &q = knots[k + 1];
    const double h = q.x - p.x;
    segment.m_chainInvH[k] = h > 0.0 ? 1.0 / h : 0.0;
    const double c[6] = {p.y, h * p.slope, h * h * p.bend, q.y, h * q.slope, h * h * q.bend};
    auto& poly = segment.m_chainY[k];
    poly.fill(0.0);
    for (int j = 0; j < 6; ++j) {
      for (int e = 0; e < 6; ++e) poly[e] += c[j] * kBasis[j][e];
    }
  }
  return segment;
}

CurveSegment::ChainAt CurveSegment::chainAt(double x) const {
  int k = 0;
  while (k + 1 < m_chain && x >= m_chainX[k + 1]) ++k;
  const double invH = m_chainInvH[k];
  return {&m_chainY[k], std::clamp((x - m_chainX[k]) * invH, 0.0, 1.0), invH, k};
}

CurveSegment CurveSegment::power(Point2 a, Point2 b, double exponent) {
  CurveSegment segment;
  segment.m_kind = Kind::Power;
  segment.m_x0 = a.x;
  segment.m_x1 = b.x;
  segment.m_y0 = a.y;
  segment.m_p = exponent;
  const double span = b.x - a.x;
  const double scale = span > 0.0 ? std::pow(span, exponent) : 0.0;
  segment.m_c = scale > 0.0 ? (b.y - a.y) / scale : 0.0;
  segment.m_bezier = CubicBezier::line(a, b);
  return segment;
}

CurveSegment CurveSegment::withEndBends(double start, double end) const {
  if (!bendable()) return *this;
  CurveSegment bent = *this;
  // The piece's second derivatives at its ends now, in t (a piece already
  // bent is simply bent again: the terms add).
  const double cubicStart = 2.0 * m_by;
  const double cubicEnd = 20.0 * m_fy + 12.0 * m_ey + 6.0 * m_ay + 2.0 * m_by;
  // t^2 (1 - t)^3 and t^3 (1 - t)^2 vanish with their slopes at both ends;
  // their second derivatives in t are 2 at t = 0 and 0 at t = 1, and the other
  // way round. In x, d²y/dx² = d²y/dt² / dx², dx = 1 / m_invDx.
  const double span2 = 1.0 / (m_invDx * m_invDx);
  const double e0 = 0.5 * (start * span2 - cubicStart);
  const double e1 = 0.5 * (end * span2 - cubicEnd);
  bent.m_by += e0;
  bent.m_ay += e1 - 3.0 * e0;
  bent.m_ey += 3.0 * e0 - 2.0 * e1;
  bent.m_fy += e1 - e0;
  return bent;
}

void CurveSegment::setBezier(const CubicBezier& bezier, bool linearX) {
  m_kind = Kind::Bezier;
  m_bezier = bezier;
  m_x0 = bezier.p0.x;
  m_x1 = bezier.p3.x;
  const double dx = m_x1 - m_x0;
  m_invDx = dx > 0.0 ? 1.0 / dx : 0.0;
  m_linearX = linearX;
  const auto& p = bezier;
  m_ax = p.p3.x - 3.0 * p.p2.x + 3.0 * p.p1.x - p.p0.x;
  m_bx = 3.0 * (p.p2.x - 2.0 * p.p1.x + p.p0.x);
  m_cx = 3.0 * (p.p1.x - p.p0.x);
  m_dx = p.p0.x;
  m_ay = p.p3.y - 3.0 * p.p2.y + 3.0 * p.p1.y - p.p0.y;
  m_by = 3.0 * (p.p2.y - 2.0 * p.p1.y + p.p0.y);
  m_cy = 3.0 * (p.p1.y - p.p0.y);
  m_dy = p.p0.y;
  m_ey = m_fy = 0.0;
  m_chain = 0;
}

double CurveSegment::parameterAt(double x) const {
  double t = std::clamp((x - m_x0) * m_invDx, 0.0, 1.0);
  if (m_linearX || m_invDx == 0.0) return t;
  // Keep f(lo) <= 0 <= f(hi); Newton steps that leave the bracket or meet a
  // flat spot fall back to bisection, so the search ends even when the
  // handles make x(t) turn back.
  const double tolerance = 1e-11 * std::max(1.0, m_x1 - m_x0);
  double lo = 0.0, hi = 1.0;
  for (int i = 0; i < 60; ++i) {
    const double f = ((m_ax * t + m_bx) * t + m_cx) * t + m_dx - x;
    if (std::abs(f) <= tolerance) break;
    if (f < 0.0) {
      lo = t;
    } else {
      hi = t;
    }
    if (hi - lo <= 1e-15) break;
    const double d = (3.0 * m_ax * t + 2.0 * m_bx) * t + m_cx;
    double next = d > 0.0 ? t - f / d : -1.0;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    t = next;
  }
  return t;
}

double CurveSegment::value(double x) const {
  if (m_kind == Kind::Power) {
    const double u = x - m_x0;
    return u > 0.0 ? m_y0 + m_c * std::pow(u, m_p) : m_y0;
  }
  if (m_chain > 0) {
    const ChainAt at = chainAt(x);
    const auto& a = *at.poly;
    const double u = at.u;
    if (u <= 0.0) return m_chainKnotY[at.index];
    if (u >= 1.0) return m_chainKnotY[at.index + 1];
    return ((((a[5] * u + a[4]) * u + a[3]) * u + a[2]) * u + a[1]) * u + a[0];
  }
  const double t = parameterAt(x);
  return ((((m_fy * t + m_ey) * t + m_ay) * t + m_by) * t + m_cy) * t + m_dy;
}

double CurveSegment::slope(double x) const {
  if (m_kind == Kind::Power) {
    const double u = std::max(x - m_x0, kPowerSlopeOffset);
    return m_c * m_p * std::pow(u, m_p - 1.0);
  }
  if (m_chain > 0) {
    const ChainAt at = chainAt(x);
    const auto& a = *at.poly;
    const double u = at.u;
    return ((((5 * a[5] * u + 4 * a[4]) * u + 3 * a[3]) * u + 2 * a[2]) * u + a[1]) * at.invH;
  }
  const double t = parameterAt(x);
  const double scale = std::max(1.0, m_x1 - m_x0);
  const double dx = (3.0 * m_ax * t + 2.0 * m_bx) * t + m_cx;
  const double dy = (((5.0 * m_fy * t + 4.0 * m_ey) * t + 3.0 * m_ay) * t + 2.0 * m_by) * t + m_cy;
  if (std::abs(dx) > 1e-12 * scale) return dy / dx;
  // A handle on its knot stops the curve at that end: the tangent there is
  // the limit of the first non-vanishing derivative.
  const double ddx = 6.0 * m_ax * t + 2.0 * m_bx;
  const double ddy = 6.0 * m_ay * t + 2.0 * m_by;
  if (std::abs(ddx) > 1e-12 * scale) return ddy / ddx;
  if (std::abs(m_ax) > 1e-12 * scale) return m_ay / m_ax;
  return 0.0;
}

double CurveSegment::secondDerivative(double x) const {
  if (m_kind == Kind::Power) {
    const double u = std::max(x - m_x0, kPowerSlopeOffset);
    return m_c * m_p * (m_p - 1.0) * std::pow(u, m_p - 2.0);
  }
  if (m_chain > 0) {
    const ChainAt at = chainAt(x);
    const auto& a = *at.poly;
    const double u = at.u;
    return (((20 * a[5] * u + 12 * a[4]) * u + 6 * a[3]) * u + 2 * a[2]) * at.invH * at.invH;
  }
  const double t = parameterAt(x);
  const double dx = (3.0 * m_ax * t + 2.0 * m_bx) * t + m_cx;
  if (std::abs(dx) <= 1e-12 * std::max(1.0, m_x1 - m_x0)) return 0.0;
  const double dy = (((5.0 * m_fy * t + 4.0 * m_ey) * t + 3.0 * m_ay) * t + 2.0 * m_by) * t + m_cy;
  const double ddx = 6.0 * m_ax * t + 2.0 * m_bx;
  const double ddy = ((20.0 * m_fy * t + 12.0 * m_ey) * t + 6.0 * m_ay) * t + 2.0 * m_by;
  return (dx * ddy - dy * ddx) / (dx * dx * dx);
}

}  // namespace kor::shapelib
