/*
 * Measures and samples a half section held as a chain of Bezier pieces running from the bottom
 * centre round the rail to the deck centre. A position along it is a single number, piece index
 * plus the parameter within that piece, and out-of-range positions are clamped. Areas and girths
 * add up piece by piece, while partial lengths and evenly spaced outlines rest on numerical
 * integration.
 */
#include "core/shapelib/half_section.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/quadrature.h"
#include "core/shapelib/section_pieces.h"

namespace kor::shapelib {

namespace {
// The piece's share of the contour integral for area. A side at x = 25 rising from y = 1 to 3
// gives 0.5 * (75 - 25) = 25. Only the sum round the closed contour is an area, and this form
// holds only for straight pieces.
double lineArea(const CubicBezier& b) { return 0.5 * (b.p0.x * b.p3.y - b.p0.y * b.p3.x); }
double lineLength(const CubicBezier& b) {
  const double dx = b.p3.x - b.p0.x, dy = b.p3.y - b.p0.y;
  return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

HalfSection::HalfSection(double halfWidth, double thickness, double vAngleRadians,
                         const board::RailShape& rail, double base)
    // The pieces are returned whole, so the section is built without first
    // being cleared (this sits on the volume integral's hot path).
    : m_pieces(sectionPieces(halfWidth, thickness, vAngleRadians, base, rail)) {}

// Takes x from the side's lower end alone, which relies on the side being vertical.
Point2 HalfSection::apex() const {
  const auto& side = m_pieces[kSide];
  return {side.p0.x, 0.5 * (side.p0.y + side.p3.y)};
}

double HalfSection::area() const {
  // The closing stringer line runs along x = 0 and adds nothing.
  return lineArea(m_pieces[kBottom]) + m_pieces[kTuck].areaTerm() + lineArea(m_pieces[kSide]) +
         m_pieces[kRailTop].areaTerm() + lineArea(m_pieces[kDeck]);
}

// The side is split at its middle between this and deckLength, so the two add up to the whole half
// girth.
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
  // The cap lets u = kPieceCount mean the end of the last piece; 2.25 is piece 2 at 0.25.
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
  // The nodes and weights are for the interval 0 to 1, hence the scaling by the stretch's width.
  return sum * (t1 - t0);
}
}  // namespace

double HalfSection::lengthBetween(double from, double to) const {
  from = std::clamp(from, 0.0, static_cast<double>(kPieceCount));
  to = std::clamp(to, 0.0, static_cast<double>(kPieceCount));
  if (!(to > from)) return 0.0;
  double sum = 0.0;
  // From 1.5 to 3.25 this adds the second half of piece 1, all of piece 2 and the first quarter of
  // piece 3.
  for (int i = static_cast<int>(from); i < kPieceCount && i < to; ++i) {
    sum += pieceLength(m_pieces[i], std::max(from - i, 0.0), std::min(to - i, 1.0));
  }
  return sum;
}

void HalfSection::outline(std::span<Point2> points, double from, double to) const {
  if (points.empty()) return;
  from = std::clamp(from, 0.0, static_cast<double>(kPieceCount));
  // A reversed range collapses to the single position from.
  to = std::clamp(to, from, static_cast<double>(kPieceCount));
  // Lengths of the stretch's share of each piece, accumulated.
  std::array<double, kPieceCount + 1> cumulative{};
  std::array<double, kPieceCount> t0{}, t1{};
  for (int i = 0; i < kPieceCount; ++i) {
    // Pieces outside the stretch get equal ends and so no length: from 1.5, piece 0 runs from 1 to
    // 1.
    t0[i] = std::clamp(from - i, 0.0, 1.0);
    t1[i] = std::clamp(to - i, 0.0, 1.0);
    cumulative[i + 1] = cumulative[i] + pieceLength(m_pieces[i], t0[i], t1[i]);
  }
  const double total = cumulative[kPieceCount];
  const std::size_t n = points.size();
  // Targets only grow with k, so the piece index never has to step back.
  int piece = std::min(static_cast<int>(from), kPieceCount - 1);
  for (std::size_t k = 0; k < n; ++k) {
    const double target = n > 1 ? total * static_cast<double>(k) / static_cast<double>(n - 1) : 0.0;
    while (piece + 1 < kPieceCount && target > cumulative[piece + 1]) ++piece;
    const double len = cumulative[piece + 1] - cumulative[piece];
    // The length fraction is used as a parameter fraction, so spacing within a curved piece is
    // approximate, though each piece gets its right share.
    const double f = len > 0.0 ? std::clamp((target - cumulative[piece]) / len, 0.0, 1.0) : 0.0;
    points[k] = m_pieces[piece].point(t0[piece] + f * (t1[piece] - t0[piece]));
  }
  // Sets the ends exactly, free of rounding in the summed lengths. With one point, the second
  // assignment wins and it lies at to.
  points[0] = pointAt(from);
  points[n - 1] = pointAt(to);
}

}  // namespace kor::shapelib
