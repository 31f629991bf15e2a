#pragma once
// The five pieces of a half section (see half_section.h) built from the
// station's half-width, thickness, V angle, base height and rail fractions.
// One template for two number types: double builds the plain section (the
// volume's hot path), Rated builds it together with every control point's
// rate along the board (the surface needs how the section moves).

#include <array>
#include <cmath>
#include <utility>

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

// Bottom, Tuck, Side, RailTop, Deck.
template <class S>
std::array<typename SectionPieceTypes<S>::Piece, 5> sectionPieces(const SectionInputs<S>& in) {
  using Point = typename SectionPieceTypes<S>::Point;
  const auto finite = [](S v) { return std::isfinite(valueOf(v)); };
  const auto fraction = [&](S v) { return finite(v) ? clampOf(v, 0.0, 1.0) : S(0.0); };
  const auto finitePositive = [&](S v) { return finite(v) && valueOf(v) > 0.0 ? v : S(0.0); };

  const S w = finitePositive(in.halfWidth);
  const S t = finitePositive(in.thickness);
  const S angle = finite(in.vAngleRadians)
                      ? clampOf(in.vAngleRadians, -kMaxSectionVeeRadians, kMaxSectionVeeRadians)
                      : S(0.0);
  const S b0 = finite(in.base) ? in.base : S(0.0);

  const S deckFlat = fraction(in.rail[0]);
  const S domeDeck = greaterOf(fraction(in.rail[1]), deckFlat);
  const S railTuck = fraction(in.rail[4]);
  const S tuckHardness = greaterOf(fraction(in.rail[5]), railTuck);
  // Sorting network: Tuck Curve <= Rail Height <= Rail Depth <= Thick Rail.
  S tuckCurve = fraction(in.rail[7]), railHeight = fraction(in.rail[6]);
  S railDepth = fraction(in.rail[2]), thickRail = fraction(in.rail[3]);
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
