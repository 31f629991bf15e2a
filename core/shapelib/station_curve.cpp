#include "core/shapelib/station_curve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kor::shapelib {

namespace {
constexpr std::size_t kMaxStations = PiecewiseCurve::kMaxSegments + 1;
// Steeper than this (about 89.94 degrees) is vertical for every purpose; the
// cap keeps control points near their stations on degenerate boards.
constexpr double kMaxSlope = 1e3;

// Limits a free slope so the pieces on either side cannot overshoot.
double limitSlope(double slope, bool hasLeft, double left, bool hasRight, double right) {
  if (hasLeft && hasRight) {
    if (left * right <= 0.0) return 0.0;
    if (slope * left < 0.0) return 0.0;
    const double bound = 3.0 * std::min(std::abs(left), std::abs(right));
    return std::copysign(std::min(std::abs(slope), bound), left);
  }
  const double secant = hasLeft ? left : right;
  if (secant == 0.0 || slope * secant < 0.0) return 0.0;
  return std::copysign(std::min(std::abs(slope), 3.0 * std::abs(secant)), secant);
}
}  // namespace

PiecewiseCurve buildStationCurve(std::span<const CurveStation> stations,
                                 std::span<const CurvePiece> pieces, std::span<double> slopes) {
  PiecewiseCurve curve;
  const std::size_t n = std::min(stations.size(), kMaxStations);
  if (n < 2 || pieces.size() + 1 < n) return curve;

  std::array<double, kMaxStations> s{}, h{}, secant{};
  std::array<bool, kMaxStations> fixed{}, standard{};
  for (std::size_t i = 0; i < n; ++i) {
    fixed[i] = stations[i].slopeFixed;
    s[i] = stations[i].slope;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    h[i] = stations[i + 1].x - stations[i].x;
    secant[i] = h[i] > 0.0 ? (stations[i + 1].y - stations[i].y) / h[i] : 0.0;
    standard[i] = pieces[i].kind == PieceKind::Standard;
    if (pieces[i].kind == PieceKind::Power && h[i] > 0.0) {
      const CurveSegment power =
          CurveSegment::power({stations[i].x, stations[i].y},
                              {stations[i + 1].x, stations[i + 1].y}, pieces[i].exponent);
      s[i + 1] = power.slope(stations[i + 1].x);
      fixed[i + 1] = true;
    }
  }

  // Tridiagonal system a s[i-1] + b s[i] + c s[i+1] = r, one row per station;
  // diagonally dominant, so elimination without pivoting is stable.
  std::array<double, kMaxStations> a{}, b{}, c{}, r{};
  for (std::size_t i = 0; i < n; ++i) {
    const bool left = i > 0 && standard[i - 1];
    const bool right = i + 1 < n && standard[i];
    if (fixed[i] || (!left && !right)) {
      b[i] = 1.0;
      r[i] = fixed[i] ? s[i] : 0.0;
    } else if (left && right) {
      a[i] = 2.0 / h[i - 1];
      b[i] = 4.0 / h[i - 1] + 4.0 / h[i];
      c[i] = 2.0 / h[i];
      r[i] = 6.0 * (secant[i - 1] / h[i - 1] + secant[i] / h[i]);
    } else if (right) {
      b[i] = 2.0;
      c[i] = 1.0;
      r[i] = 3.0 * secant[i];
    } else {
      a[i] = 1.0;
      b[i] = 2.0;
      r[i] = 3.0 * secant[i - 1];
    }
  }
  for (std::size_t i = 1; i < n; ++i) {
    const double m = a[i] / b[i - 1];
    b[i] -= m * c[i - 1];
    r[i] -= m * r[i - 1];
  }
  s[n - 1] = r[n - 1] / b[n - 1];
  for (std::size_t i = n - 1; i-- > 0;) s[i] = (r[i] - c[i] * s[i + 1]) / b[i];

  for (std::size_t i = 0; i < n; ++i) {
    const bool left = i > 0 && standard[i - 1];
    const bool right = i + 1 < n && standard[i];
    if (fixed[i]) continue;  // identity rows come through the solve unchanged
    if (left || right) {
      s[i] = limitSlope(s[i], left, left ? secant[i - 1] : 0.0, right, right ? secant[i] : 0.0);
    } else {
      s[i] = 0.0;
    }
  }

  for (std::size_t i = 0; i < n; ++i) s[i] = std::clamp(s[i], -kMaxSlope, kMaxSlope);

  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Point2 p{stations[i].x, stations[i].y};
    const Point2 q{stations[i + 1].x, stations[i + 1].y};
    switch (pieces[i].kind) {
      case PieceKind::Standard:
        curve.append(CurveSegment::hermite(p, s[i], q, s[i + 1]));
        break;
      case PieceKind::Bezier:
        curve.append(CurveSegment::fromBezier({p, pieces[i].handle0, pieces[i].handle1, q}));
        break;
      case PieceKind::Power:
        curve.append(CurveSegment::power(p, q, pieces[i].exponent));
        break;
    }
  }
  for (std::size_t i = 0; i < std::min(n, slopes.size()); ++i) slopes[i] = s[i];
  return curve;
}

}  // namespace kor::shapelib
