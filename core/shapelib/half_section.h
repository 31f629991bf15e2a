#pragma once
// HalfSection: one half of the board's cross-section at a station, from the
// stringer (lateral offset 0) out to the rail, built from the station's
// half-width W, its thickness T at the stringer, its V angle and the eight
// rail fractions of a RailShape.
//
// The outline runs from the bottom centre around the rail to the deck centre
// in five pieces (all cubic Beziers; three of them straight):
//   Bottom   the V line from the bottom centre out to the tuck point at
//            Rail Tuck x W, lifted by its offset x tan(V);
//   Tuck     from the tuck point round under the rail to the foot of the
//            side; its first control runs along the V line out to Tuck
//            Hardness x W (a harder tuck keeps the bottom going further), its
//            second sits on the side at Tuck Curve height;
//   Side     straight up the rail edge at the full half-width, from Rail
//            Height to Rail Depth; its middle is the widest point, the line
//            the outline shows (its height is (Rail Height + Rail Depth) / 2
//            of the rail's height above the tuck);
//   RailTop  from the top of the side up and in to the deck; its first
//            control rises on the side to Thick Rail height, its second lies
//            on the deck at Dome Deck x W;
//   Deck     flat at the deck height from Deck Flat x W in to the stringer.
// Heights given as fractions are measured from the tuck point up to the deck:
// z(f) = tuck lift + f (T - tuck lift). The designer's orderings (Deck Flat
// below Dome Deck, Rail Tuck below Tuck Hardness, Tuck Curve <= Rail Height
// <= Rail Depth <= Thick Rail) are exactly what keeps each piece from folding
// back on itself; values that break them are put in order first.
// Coordinates: x the lateral offset (>= 0), y the height above the base line.

#include <array>
#include <span>

#include "core/board/board_record.h"
#include "core/shapelib/cubic_bezier.h"

namespace kor::shapelib {

class HalfSection {
 public:
  enum Piece : int { kBottom = 0, kTuck, kSide, kRailTop, kDeck, kPieceCount };

  HalfSection() = default;
  // base: height of the bottom at the stringer (the rocker height).
  HalfSection(double halfWidth, double thickness, double vAngleRadians,
              const board::RailShape& rail, double base = 0.0);
  // A section of the given pieces (Bottom, Tuck, Side, RailTop, Deck).
  explicit HalfSection(const std::array<CubicBezier, kPieceCount>& pieces) : m_pieces(pieces) {}

  const CubicBezier& piece(int i) const { return m_pieces[i]; }
  Point2 bottomCentre() const { return m_pieces[kBottom].p0; }
  Point2 tuckPoint() const { return m_pieces[kTuck].p0; }
  // The widest point, where the deck part and the bottom part of the surface
  // meet.
  Point2 apex() const;
  Point2 deckCentre() const { return m_pieces[kDeck].p3; }

  // Area enclosed with the stringer line, cm².
  double area() const;
  // Length of the bottom part (V line, tuck, lower half of the side) and of
  // the deck part (upper half of the side, rail top, flat deck), cm.
  double bottomLength() const;
  double deckLength() const;

  // Outline parameter u in [0, kPieceCount]: piece floor(u) at t = u -
  // floor(u). The bottom centre is 0, the tuck point 1, the widest point
  // kApex, the deck centre kPieceCount.
  static constexpr double kApex = 2.5;
  Point2 pointAt(double u) const;
  // Length of the outline between two parameters, cm.
  double lengthBetween(double from, double to) const;
  // Fills points along the outline between two parameters (by default the
  // whole half outline, bottom centre to deck centre), spread evenly by
  // length; the first and last points are the ends of the stretch.
  void outline(std::span<Point2> points, double from = 0.0, double to = kPieceCount) const;

 private:
  std::array<CubicBezier, kPieceCount> m_pieces{};
};

}  // namespace kor::shapelib
