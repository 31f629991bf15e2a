#include "core/shapelib/half_section.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/quadrature.h"

namespace kor::shapelib {

namespace {
double fraction(float v) {
  return std::isfinite(v) ? std::clamp(static_cast<double>(v), 0.0, 1.0) : 0.0;
}
double finitePositive(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }
double lineArea(const CubicBezier& b) { return 0.5 * (b.p0.x * b.p3.y - b.p0.y * b.p3.x); }
double lineLength(const CubicBezier& b) {
  const double dx = b.p3.x - b.p0.x, dy = b.p3.y - b.p0.y;
  return std::sqrt(dx * dx + dy * dy);
}
constexpr double kMaxVeeRadians = 80.0 * 0.0174532925199433;
}  // namespace

HalfSection::HalfSection(double halfWidth, double thickness, double vAngleRadians,
                         const board::RailShape& rail, double base)
    : m_pieces(buildPieces(halfWidth, thickness, vAngleRadians, rail, base)) {}

// Returns the pieces whole, so the section is built without first being
// cleared (this sits on the volume integral's hot path).
std::array<CubicBezier, HalfSection::kPieceCount> HalfSection::buildPieces(
    double halfWidth, double thickness, double vAngleRadians, const board::RailShape& rail,
    double base) {
  const double w = finitePositive(halfWidth);
  const double t = finitePositive(thickness);
  const double angle = std::isfinite(vAngleRadians)
                           ? std::clamp(vAngleRadians, -kMaxVeeRadians, kMaxVeeRadians)
                           : 0.0;
  const double b0 = std::isfinite(base) ? base : 0.0;

  const double deckFlat = fraction(rail.A[0]);
  const double domeDeck = std::max(fraction(rail.A[1]), deckFlat);
  const double railTuck = fraction(rail.B[0]);
  const double tuckHardness = std::max(fraction(rail.B[1]), railTuck);
  // Sorting network: Tuck Curve <= Rail Height <= Rail Depth <= Thick Rail.
  double tuckCurve = fraction(rail.B[3]), railHeight = fraction(rail.B[2]);
  double railDepth = fraction(rail.A[2]), thickRail = fraction(rail.A[3]);
  const auto order = [](double& a, double& b) {
    if (b < a) std::swap(a, b);
  };
  order(tuckCurve, railHeight);
  order(railDepth, thickRail);
  order(tuckCurve, railDepth);
  order(railHeight, thickRail);
  order(railHeight, railDepth);

  const double tanV = angle != 0.0 ? std::tan(angle) : 0.0;
  const double tuckX = railTuck * w;
  const double tuckZ = std::min(tuckX * tanV, t);
  const auto z = [&](double f) { return b0 + tuckZ + f * (t - tuckZ); };

  const Point2 centre{0.0, b0};
  const Point2 tuck{tuckX, b0 + tuckZ};
  const Point2 sideLow{w, z(railHeight)};
  const Point2 sideHigh{w, z(railDepth)};
  const Point2 deckJoint{deckFlat * w, b0 + t};
  const Point2 deckCentre{0.0, b0 + t};

  // The tuck's first control continues the V line; it stops short of rising
  // above the foot of the side so the tuck cannot bulge over it.
  double arm = (tuckHardness - railTuck) * w;
  if (tanV > 0.0) arm = std::min(arm, (sideLow.y - tuck.y) / tanV);
  arm = std::max(arm, 0.0);

  return {CubicBezier::line(centre, tuck),
          CubicBezier{tuck, {tuck.x + arm, tuck.y + arm * tanV}, {w, z(tuckCurve)}, sideLow},
          CubicBezier::line(sideLow, sideHigh),
          CubicBezier{sideHigh, {w, z(thickRail)}, {domeDeck * w, b0 + t}, deckJoint},
          CubicBezier::line(deckJoint, deckCentre)};
}

Point2 HalfSection::apex() const {
  const auto& side = m_pieces[kSide];
  return {side.p0.x, 0.5 * (side.p0.y + side.p3.y)};
}

double HalfSection::area() const {
  // The closing stringer line runs along x = 0 and adds nothing.
  return lineArea(m_pieces[kBottom]) + m_pieces[kTuck].areaTerm() + lineArea(m_pieces[kSide]) +
         m_pieces[kRailTop].areaTerm() + lineArea(m_pieces[kDeck]);
}

double HalfSection::bottomLength() const {
  return lineLength(m_pieces[kBottom]) + m_pieces[kTuck].length() +
         0.5 * lineLength(m_pieces[kSide]);
}

double HalfSection::deckLength() const {
  return 0.5 * lineLength(m_pieces[kSide]) + m_pieces[kRailTop].length() +
         lineLength(m_pieces[kDeck]);
}

Point2 HalfSection::pointAt(double u) const {
  u = std::clamp(u, 0.0, static_cast<double>(kPieceCount));
  const int i = std::min(static_cast<int>(u), kPieceCount - 1);
  return m_pieces[i].point(u - i);
}

namespace {
// Length of one piece between two of its parameters (8-point Gauss–Legendre).
double pieceLength(const CubicBezier& b, double t0, double t1) {
  if (!(t1 > t0)) return 0.0;
  double sum = 0.0;
  for (int k = 0; k < 8; ++k) {
    const Point2 d = b.derivative(t0 + (t1 - t0) * GaussRule8::nodes[k]);
    sum += GaussRule8::weights[k] * std::sqrt(d.x * d.x + d.y * d.y);
  }
  return sum * (t1 - t0);
}
}  // namespace

double HalfSection::lengthBetween(double from, double to) const {
  from = std::clamp(from, 0.0, static_cast<double>(kPieceCount));
  to = std::clamp(to, 0.0, static_cast<double>(kPieceCount));
  if (!(to > from)) return 0.0;
  double sum = 0.0;
  for (int i = static_cast<int>(from); i < kPieceCount && i < to; ++i) {
    sum += pieceLength(m_pieces[i], std::max(from - i, 0.0), std::min(to - i, 1.0));
  }
  return sum;
}

void HalfSection::outline(std::span<Point2> points, double from, double to) const {
  if (points.empty()) return;
  from = std::clamp(from, 0.0, static_cast<double>(kPieceCount));
  to = std::clamp(to, from, static_cast<double>(kPieceCount));
  // Lengths of the stretch's share of each piece, accumulated.
  std::array<double, kPieceCount + 1> cumulative{};
  std::array<double, kPieceCount> t0{}, t1{};
  for (int i = 0; i < kPieceCount; ++i) {
    t0[i] = std::clamp(from - i, 0.0, 1.0);
    t1[i] = std::clamp(to - i, 0.0, 1.0);
    cumulative[i + 1] = cumulative[i] + pieceLength(m_pieces[i], t0[i], t1[i]);
  }
  const double total = cumulative[kPieceCount];
  const std::size_t n = points.size();
  int piece = std::min(static_cast<int>(from), kPieceCount - 1);
  for (std::size_t k = 0; k < n; ++k) {
    const double target = n > 1 ? total * static_cast<double>(k) / static_cast<double>(n - 1) : 0.0;
    while (piece + 1 < kPieceCount && target > cumulative[piece + 1]) ++piece;
    const double len = cumulative[piece + 1] - cumulative[piece];
    const double f = len > 0.0 ? std::clamp((target - cumulative[piece]) / len, 0.0, 1.0) : 0.0;
    points[k] = m_pieces[piece].point(t0[piece] + f * (t1[piece] - t0[piece]));
  }
  points[0] = pointAt(from);
  points[n - 1] = pointAt(to);
}

}  // namespace kor::shapelib
