#pragma once
// The five pieces of a half section (see half_section.h) built from the
// station's half-width, thickness, V angle, base height and rail fractions.
// One template for two number types: double builds the plain section (the
// volume's hot path), Rated builds it together with every control point's
// rate along the board (the surface needs how the section moves).

#include <array>
#include <cmath>
#include <utility>

#include "core/board/board_record.h"
#include "core/shapelib/cubic_bezier.h"
#include "core/shapelib/rated.h"

namespace kor::shapelib {

// The inputs of a half section. rail holds the RailShape's fractions in the
// order A[0..3], B[0..3]: Deck Flat, Dome Deck, Rail Depth, Thick Rail, Rail
// Tuck, Tuck Hardness, Rail Height, Tuck Curve.
template <class S>
struct SectionInputs {
  S halfWidth{};
  S thickness{};
  S vAngleRadians{};
  S base{};
  std::array<S, 8> rail{};
};

struct RatedPoint {
  Rated x, y;
};
struct RatedBezier {
  RatedPoint p0, p1, p2, p3;
};

template <class S>
struct SectionPieceTypes;
template <>
struct SectionPieceTypes<double> {
  using Point = Point2;
  using Piece = CubicBezier;
};
template <>
struct SectionPieceTypes<Rated> {
  using Point = RatedPoint;
  using Piece = RatedBezier;
};

inline constexpr double kMaxSectionVeeRadians = 80.0 * 0.0174532925199433;

// The rail fraction i (in the order of SectionInputs::rail).
inline double railFraction(const board::RailShape& rail, int i) {
  return i < 4 ? rail.A[i] : rail.B[i - 4];
}
inline Rated railFraction(const std::array<Rated, 8>& rail, int i) { return rail[i]; }

// Bottom, Tuck, Side, RailTop, Deck. Rail is a board::RailShape for double,
// SectionInputs<Rated>::rail for Rated (the plain section takes its
// arguments as they come: it sits on the volume's hot path).
template <class S, class Rail>
std::array<typename SectionPieceTypes<S>::Piece, 5> sectionPieces(S halfWidth, S thickness,
                                                                  S vAngleRadians, S base,
                                                                  const Rail& rail) {
  using Point = typename SectionPieceTypes<S>::Point;
  const auto finite = [](S v) { return std::isfinite(valueOf(v)); };
  const auto fraction = [&](int i) {
    const S v = railFraction(rail, i);
    return finite(v) ? clampOf(v, 0.0, 1.0) : S(0.0);
  };
  const auto finitePositive = [&](S v) { return finite(v) && valueOf(v) > 0.0 ? v : S(0.0); };

  const S w = finitePositive(halfWidth);
  const S t = finitePositive(thickness);
  const S angle = finite(vAngleRadians)
                      ? clampOf(vAngleRadians, -kMaxSectionVeeRadians, kMaxSectionVeeRadians)
                      : S(0.0);
  const S b0 = finite(base) ? base : S(0.0);

  const S deckFlat = fraction(0);
  const S domeDeck = greaterOf(fraction(1), deckFlat);
  const S railTuck = fraction(4);
  const S tuckHardness = greaterOf(fraction(5), railTuck);
  // Sorting network: Tuck Curve <= Rail Height <= Rail Depth <= Thick Rail.
  S tuckCurve = fraction(7), railHeight = fraction(6);
  S railDepth = fraction(2), thickRail = fraction(3);
  const auto order = [](S& a, S& b) {
    if (valueOf(b) < valueOf(a)) std::swap(a, b);
  };
  order(tuckCurve, railHeight);
  order(railDepth, thickRail);
  order(tuckCurve, railDepth);
  order(railHeight, thickRail);
  order(railHeight, railDepth);

  const S tanV = valueOf(angle) != 0.0 ? tanOf(angle) : S(0.0);
  const S tuckX = railTuck * w;
  const S tuckZ = lesserOf(tuckX * tanV, t);
  const auto z = [&](S f) { return b0 + tuckZ + f * (t - tuckZ); };

  const Point centre{S(0.0), b0};
  const Point tuck{tuckX, b0 + tuckZ};
  const Point sideLow{w, z(railHeight)};
  const Point sideHigh{w, z(railDepth)};
  const Point deckJoint{deckFlat * w, b0 + t};
  const Point deckCentre{S(0.0), b0 + t};

  // The tuck's first control continues the V line; it stops short of rising
  // above the foot of the side so the tuck cannot bulge over it.
  S arm = (tuckHardness - railTuck) * w;
  if (valueOf(tanV) > 0.0) arm = lesserOf(arm, (sideLow.y - tuck.y) / tanV);
  arm = greaterOf(arm, S(0.0));

  // A straight piece with its controls at the thirds: the parameter runs at
  // constant speed.
  const auto line = [](Point a, Point b) {
    constexpr double kThird = 1.0 / 3.0;
    const S dx = (b.x - a.x) * kThird, dy = (b.y - a.y) * kThird;
    return typename SectionPieceTypes<S>::Piece{a, {a.x + dx, a.y + dy}, {b.x - dx, b.y - dy}, b};
  };
  return {line(centre, tuck),
          {tuck, {tuck.x + arm, tuck.y + arm * tanV}, {w, z(tuckCurve)}, sideLow},
          line(sideLow, sideHigh),
          {sideHigh, {w, z(thickRail)}, {domeDeck * w, b0 + t}, deckJoint},
          line(deckJoint, deckCentre)};
}

}  // namespace kor::shapelib
