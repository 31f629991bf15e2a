#pragma once
// SectionSpacing: where to put a fixed number of points along a half section
// so that the polygon through them follows the curve closely.
//
// A chord of length h across a curve of curvature k cuts off about k h^3 / 12
// of area; for a given number of chords that loss is smallest when the point
// density follows k^(1/3). Points are spread evenly in a measure that blends
// that density with plain length (so straight stretches still get points and
// the mesh stays even), over the section from the tuck point (outline
// parameter 1) to the deck centre (5). The bottom from the centre to the tuck
// is a straight line and needs no points between its ends.
//
// Built once per section without allocating: a table of the measure on 16
// steps of each piece, inverted by linear interpolation.

#include <array>
#include <span>

#include "core/shapelib/half_section.h"

namespace kor::shapelib {

class SectionSpacing {
 public:
  static constexpr double kFrom = 1.0;  // tuck point
  static constexpr double kTo = HalfSection::kPieceCount;
  // Share of plain length in the measure; the rest follows k^(1/3).
  static constexpr double kLengthShare = 0.3;

  explicit SectionSpacing(const HalfSection& section);

  // Fills points spread evenly in the measure between the outline parameters
  // from and to (either order, both within [kFrom, kTo]); the first and last
  // points are exactly the section's points at from and to, and every joint
  // between two pieces in between is a point too (when there are enough).
  void fill(std::span<Point2> points, double from, double to) const;

 private:
  static constexpr int kStepsPerPiece = 16;
  static constexpr int kSteps = static_cast<int>(kTo - kFrom) * kStepsPerPiece;

  double measureAt(double u) const;
  double parameterAt(double measure) const;

  const HalfSection& m_section;
  std::array<double, kSteps + 1> m_measure{};
};

}  // namespace kor::shapelib
