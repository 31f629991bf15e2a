/*
 * Evaluates curves stored as knots, where each pair of neighbouring knots bounds one cubic Bezier
 * piece. Extremes, lengths, area terms and polylines are built up piece by piece through brdPiece,
 * while brdValueAt first finds the piece that spans x and then solves for its parameter.
 * brdSectionAt combines these: it blends the two sections around x and scales the result to the
 * width and thickness that the outline, deck and bottom curves give there. It needs the sorted
 * list that brdInteriorSections returns.
 */
#include "core/interop/brd_curve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kor::interop {

namespace {

// Roots in [0, 1] of the derivative of the cubic Bernstein polynomial with
// coefficients a, b, c, d, with the ends.
std::array<double, 4> extremeParameters(double a, double b, double c, double d, int& count) {
  // d/dt = 3 [(b - a)(1 - t)^2 + 2 (c - b)(1 - t) t + (d - c) t^2]
  const double p = b - a, q = c - b, r = d - c;
  // The derivative rewritten as qa t^2 + qb t + qc, without the factor 3, which does not move the
  // roots. Coefficients 0, 1, 1, 0 give qa = 0, qb = -2, qc = 1 and so t = 0.5.
  const double qa = p - 2.0 * q + r, qb = 2.0 * (q - p), qc = p;
  // Both ends are always candidates and a quadratic adds at most two roots, so four slots are
  // enough. Only the first count entries are meaningful.
  std::array<double, 4> ts{0.0, 1.0, 0.0, 0.0};
  count = 2;
  const auto add = [&](double t) {
    if (t > 0.0 && t < 1.0) ts[static_cast<std::size_t>(count++)] = t;
  };
  // With qa near zero the quadratic formula would divide by almost nothing, so the linear equation
  // is solved. If qb vanishes too, the derivative is constant and the ends suffice.
  if (std::abs(qa) < 1e-12) {
    if (std::abs(qb) > 1e-12) add(-qc / qb);
  } else {
    const double disc = qb * qb - 4.0 * qa * qc;
    if (disc >= 0.0) {
      const double s = std::sqrt(disc);
      add((-qb + s) / (2.0 * qa));
      add((-qb - s) / (2.0 * qa));
    }
  }
  return ts;
}

// On [0, 1] a cubic takes its extreme at an end or where its derivative is zero, so comparing
// these few points replaces any sampling.
double pieceExtreme(const CubicBezier& piece, bool alongX, bool largest) {
  int count = 0;
  const auto ts = alongX ? extremeParameters(piece.p0.x, piece.p1.x, piece.p2.x, piece.p3.x, count)
                         : extremeParameters(piece.p0.y, piece.p1.y, piece.p2.y, piece.p3.y, count);
  double best = largest ? -1e300 : 1e300;
  for (int i = 0; i < count; ++i) {
    const Point2 p = piece.point(ts[static_cast<std::size_t>(i)]);
    const double v = alongX ? p.x : p.y;
    best = largest ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

double extremeOver(const BrdCurve& curve, bool alongX, bool largest) {
  if (curve.empty()) return 0.0;
  // A curve of a single knot has no pieces, so this starting value is then the result.
  double best = alongX ? curve[0].end.x : curve[0].end.y;
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const double v = pieceExtreme(brdPiece(curve, i), alongX, largest);
    best = largest ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

// The parameter where a piece whose x runs from below x to above it reaches x:
// bisection with Newton steps inside the bracket.
double parameterAtX(const CubicBezier& piece, double x) {
  double lo = 0.0, hi = 1.0;
  const bool rising = piece.p3.x >= piece.p0.x;
  // The first guess treats x as linear in t: for ends at 10 and 30, x = 15 starts at 0.25.
  double t = (piece.p3.x != piece.p0.x) ? (x - piece.p0.x) / (piece.p3.x - piece.p0.x) : 0.5;
  t = std::clamp(t, 0.0, 1.0);
  for (int step = 0; step < 60; ++step) {
    const double f = piece.point(t).x - x;
    if (std::abs(f) < 1e-12) break;
    // On a rising piece a point short of x means the root lies at a larger t, so the lower bound
    // moves up; on a falling piece the sides swap.
    if ((f < 0.0) == rising) {
      lo = t;
    } else {
      hi = t;
    }
    const double d = piece.derivative(t).x;
    double next = (d != 0.0) ? t - f / d : 0.5 * (lo + hi);
    // A Newton step that leaves the bracket, or is not a number, is replaced by the midpoint. The
    // condition is negated so that NaN takes this branch too.
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (hi - lo < 1e-14) break;
    t = next;
  }
  return t;
}

}  // namespace

// Piece i runs from knot i to knot i + 1, leaving by the first knot's next handle and arriving by
// the second's previous one. The caller must ensure i + 1 < curve.size().
CubicBezier brdPiece(const BrdCurve& curve, std::size_t i) {
  return {curve[i].end, curve[i].next, curve[i + 1].previous, curve[i + 1].end};
}

double brdValueAt(const BrdCurve& curve, double x) {
  if (curve.empty()) return 0.0;
  // Outside the range between the first and last knot the end value is held, not extrapolated.
  // This expects the curve to run from low x to high x.
  if (x <= curve.front().end.x) return curve.front().end.y;
  if (x >= curve.back().end.x) return curve.back().end.y;
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const double a = curve[i].end.x, b = curve[i + 1].end.x;
    // A piece whose ends share nearly the same x has no single y for it, so it is passed over.
    // Otherwise the first piece whose ends enclose x decides.
    if (std::abs(b - a) < 1e-9) continue;
    if ((x >= a && x <= b) || (x <= a && x >= b)) {
      const CubicBezier piece = brdPiece(curve, i);
      return piece.point(parameterAtX(piece, x)).y;
    }
  }
  return curve.back().end.y;
}

double brdMinX(const BrdCurve& curve) { return extremeOver(curve, true, false); }
double brdMaxX(const BrdCurve& curve) { return extremeOver(curve, true, true); }
double brdMaxY(const BrdCurve& curve) { return extremeOver(curve, false, true); }

double brdLength(const BrdCurve& curve) {
  double sum = 0.0;
  // Written as i + 1 < size because size - 1 would wrap round for an empty curve; fewer than two
  // knots give 0.
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) sum += brdPiece(curve, i).length();
  return sum;
}

double brdAreaTerm(const BrdCurve& curve) {
  double sum = 0.0;
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) sum += brdPiece(curve, i).areaTerm();
  return sum;
}

std::vector<Point2> brdPolyline(const BrdCurve& curve, int perPiece) {
  std::vector<Point2> points;
  if (curve.empty()) return points;
  perPiece = std::max(perPiece, 1);
  points.reserve((curve.size() - 1) * static_cast<std::size_t>(perPiece) + 1);
  points.push_back(curve.front().end);
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const CubicBezier piece = brdPiece(curve, i);
    // Starts at 1 because the piece's first point is already there as the end of the one before.
    // Four knots with perPiece 10 give 31 points.
    for (int k = 1; k <= perPiece; ++k) points.push_back(piece.point(double(k) / perPiece));
  }
  return points;
}

// The pointers refer into document.sections, so they are valid only while the document lives and
// that vector is not changed. Sections with fewer than two knots are left out, as they form no
// piece.
std::vector<const BrdSection*> brdInteriorSections(const BrdDocument& document) {
  std::vector<const BrdSection*> interior;
  const auto& sections = document.sections;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const bool cap = (i == 0 || i + 1 == sections.size()) && sections[i].knots.size() < 2;
    if (!cap && sections[i].knots.size() >= 2) interior.push_back(&sections[i]);
  }
  // The stable sort keeps sections at equal positions in document order.
  std::stable_sort(interior.begin(), interior.end(), [](const BrdSection* a, const BrdSection* b) {
    return a->position < b->position;
  });
  return interior;
}

BrdCurve brdSectionAt(const BrdDocument& document, std::span<const BrdSection* const> interior,
                      double x) {
  if (interior.empty()) return {};
  const double halfWidth = brdValueAt(document.outline, x);
  const double thickness = brdValueAt(document.deck, x) - brdValueAt(document.bottom, x);
  // Negated comparisons also turn away NaN, so no section is built where the board has no width or
  // thickness.
  if (!(halfWidth > 0.0) || !(thickness > 0.0)) return {};

  BrdCurve shape;
  // Finds the first section strictly beyond x. For sections at 10 and 40, x = 25 blends them with
  // w = 0.5, and x = 10 gives w = 0, the first section's own shape.
  const auto after =
      std::upper_bound(interior.begin(), interior.end(), x,
                       [](double v, const BrdSection* s) { return v < s->position; });
  // Before the first section or past the last there is nothing to blend with, so the nearest shape
  // is used and only scaled.
  if (after == interior.begin()) {
    shape = interior.front()->knots;
  } else if (after == interior.end()) {
    shape = interior.back()->knots;
  } else {
    const BrdSection& a = **(after - 1);
    const BrdSection& b = **after;
    const double span = b.position - a.position;
    const double w = span > 0.0 ? (x - a.position) / span : 0.0;
    // Knots are blended by index, which needs equal counts. Otherwise the nearer section is taken
    // whole, the later one at exactly w = 0.5.
    if (a.knots.size() != b.knots.size()) {
      shape = (w < 0.5 ? a : b).knots;
    } else {
      shape = a.knots;
      const auto mix = [w](Point2 p, Point2 q) {
        return Point2{p.x + w * (q.x - p.x), p.y + w * (q.y - p.y)};
      };
      for (std::size_t k = 0; k < shape.size(); ++k) {
        shape[k].end = mix(a.knots[k].end, b.knots[k].end);
        shape[k].previous = mix(a.knots[k].previous, b.knots[k].previous);
        shape[k].next = mix(a.knots[k].next, b.knots[k].next);
      }
    }
  }
  const double width = brdMaxX(shape);
  // The last knot's y is taken as the section's height, and the highest y of the curve only when
  // that is not positive.
  double height = shape.back().end.y;
  if (!(height > 0.0)) height = brdMaxY(shape);
  if (!(width > 0.0) || !(height > 0.0)) return {};
  // A half width of 10 over a shape 8 wide gives sx = 1.25. Handles are scaled with the knot ends,
  // which scales the whole curve by the same factors.
  const double sx = halfWidth / width, sy = thickness / height;
  const auto scale = [sx, sy](Point2 p) { return Point2{p.x * sx, p.y * sy}; };
  for (BrdKnot& knot : shape) {
    knot.end = scale(knot.end);
    knot.previous = scale(knot.previous);
    knot.next = scale(knot.next);
  }
  return shape;
}

// Counts the outline, bottom and deck knots; those of the sections are not included.
int BrdDocument::knotCount() const {
  return static_cast<int>(outline.size() + bottom.size() + deck.size());
}

}  // namespace kor::interop
