#pragma once
// MovingSection: a half section together with how it moves along the board,
// and the surface it sweeps per cm of length.
//
// The board's surface is P(u, x) = (x, s(u; x)): at each position x along the
// board, the half section's outline point s at outline parameter u. Each
// control point of the section's pieces is built with its rate d/dx (see
// section_pieces.h), so the rate of the section point at fixed u, (X, Y) =
// ds/dx, is the Bezier of the control points' rates at u. The surface per cm
// and per unit of u is |dP/du x dP/dx| = sqrt(sx'^2 + sy'^2 + (X sy' - Y sx')^2),
// ' being d/du: the outline's own length when the section does not change
// along the board, and more where it does (the rail band stretched by the
// outline's plan angle, the deck and bottom by their lengthwise slopes, the V
// line and the rail's fractions moving along the board).

#include <array>

#include "core/shapelib/half_section.h"
#include "core/shapelib/section_pieces.h"

namespace kor::shapelib {

class MovingSection {
 public:
  explicit MovingSection(const SectionInputs<Rated>& in)
      : m_pieces(sectionPieces(in.halfWidth, in.thickness, in.vAngleRadians, in.base, in.rail)) {}

  // The section itself (the values of the pieces).
  HalfSection section() const;
  // The rates d/dx of piece i's control points: its point at t is the rate
  // of the section's point at the same parameter.
  CubicBezier rate(int piece) const;

  // Surface swept by this half per cm of length, cm² per cm: the deck part
  // and the bottom part, split at the widest point as the section's lengths
  // are. A section of no width (beyond the end of the outline) has none: the
  // board is not there.
  struct Surface {
    double deck = 0;
    double bottom = 0;
  };
  Surface surface() const;

 private:
  std::array<RatedBezier, HalfSection::kPieceCount> m_pieces;
};

}  // namespace kor::shapelib
