/*
 * Measures how smoothly a compiled board's outline, deck and rocker run, by evaluating the curves
 * at their joints and at closely spaced samples. measureFairness passes each curve to
 * measureCurve, which runs four passes over it: joints, bends near the stations, overshoot and
 * hollows. The passes share one result record but write separate fields of it, so their order does
 * not matter. Each keeps the worst value so far with its position, and on a tie the first position
 * stays.
 */
#include "core/shapelib/curve_fairness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kor::shapelib {

namespace {

// Curvatures gentler than this (a 500 m radius) count as this when compared.
constexpr double kStraight = 2e-5;
constexpr double kDegreesPerRadian = 57.29577951307855;

// The side of the curve whose hull hollows are measured against; None skips that measurement.
enum class Hull { None, Upper, Lower };

// The ratio of the curvatures either side of x where two pieces meet; bends
// the opposite way count as straight against the stronger one.
double curvatureRatioAt(const CurveSegment& left, const CurveSegment& right, double x) {
  const double a = graphCurvature(left.slope(x), left.secondDerivative(x));
  const double b = graphCurvature(right.slope(x), right.secondDerivative(x));
  // The floor keeps two straight pieces at a ratio of 1 instead of 0/0. Curvatures 0.01 and 0.005
  // give 2; 0.01 and -0.005 give 0.01 / 2e-5 = 500.
  const double big = std::max({std::abs(a), std::abs(b), kStraight});
  const double small =
      a * b < 0.0 ? kStraight : std::max(std::min(std::abs(a), std::abs(b)), kStraight);
  return big / small;
}

void measureJoints(const PiecewiseCurve& curve, double from, CurveFairness& out) {
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const CurveSegment& left = curve.segment(i);
    const CurveSegment& right = curve.segment(i + 1);
    const double x = left.x1();
    if (curve.isStandard(i) && curve.isStandard(i + 1)) {
      const double ratio = curvatureRatioAt(left, right, x);
      if (ratio > out.curvatureRatio) {
        out.curvatureRatio = ratio;
        out.ratioAt = x;
      }
    }
    if (curve.isStandard(i) != curve.isStandard(i + 1) && x >= from - 1e-9) {
      // A flexi or stern piece meets a standard one: the same curvature?
      out.hasCurveJoin = true;
      const double ratio = curvatureRatioAt(left, right, x);
      if (ratio > out.joinRatio) {
        out.joinRatio = ratio;
        out.joinRatioAt = x;
      }
    }
    // Only Bezier pieces count here, so a stern curve of another kind gets no angle check. Unlike
    // the mixed test above, two adjoining flexi pieces are also compared.
    const bool flexi = (!curve.isStandard(i) && left.kind() == CurveSegment::Kind::Bezier) ||
                       (!curve.isStandard(i + 1) && right.kind() == CurveSegment::Kind::Bezier);
    if (flexi && x >= from - 1e-9) {
      out.hasFlexiJoin = true;
      // Compared as angles, not slopes: 0 against 0.1 is a kink of about 5.7 degrees.
      const double kink =
          std::abs(std::atan(left.slope(x)) - std::atan(right.slope(x))) * kDegreesPerRadian;
      if (kink > out.joinAngle) {
        out.joinAngle = kink;
        out.joinAt = x;
      }
    }
  }
}

void measureOvershoot(const PiecewiseCurve& curve, double step, CurveFairness& out) {
  for (std::size_t i = 0; i < curve.size(); ++i) {
    if (!curve.isStandard(i)) continue;
    const CurveSegment& piece = curve.segment(i);
    const double y0 = piece.value(piece.x0()), y1 = piece.value(piece.x1());
    // A piece that stays between its end heights scores nothing. One running from 20 to 25 that
    // peaks at 25.3 scores 0.3.
    const double low = std::min(y0, y1), high = std::max(y0, y1);
    for (double x = piece.x0(); x < piece.x1(); x += step) {
      const double y = piece.value(x);
      const double beyond = std::max(y - high, low - y);
      if (beyond > out.overshoot) {
        out.overshoot = beyond;
        out.overshootAt = x;
      }
    }
  }
}

// Largest distance of the sampled curve inside its upper (or lower) hull.
void measureConcavity(const PiecewiseCurve& curve, double step, Hull side, CurveFairness& out) {
  if (side == Hull::None || curve.size() == 0) return;
  out.hasConcavity = true;
  // Flipping the sign turns a lower hull into an upper one, so a hollow is a positive gap on
  // either side.
  const double sign = side == Hull::Upper ? 1.0 : -1.0;
  std::vector<double> xs, ys;
  for (double x = curve.start(); x < curve.end(); x += step) {
    xs.push_back(x);
    ys.push_back(sign * curve.value(x));
  }
  // The loop stops short of the end, which is added exactly so that the hull spans the whole
  // curve.
  xs.push_back(curve.end());
  ys.push_back(sign * curve.value(curve.end()));
  // Upper hull of the (sign-flipped) samples, by the monotone chain.
  std::vector<std::size_t> hull;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    while (hull.size() >= 2) {
      const std::size_t a = hull[hull.size() - 2], b = hull.back();
      // Negative means b lies above the chord from a to i and stays. For (0,0), (1,1), (2,4) it is
      // 4 - 2 = 2, so the middle point goes; points on the chord go too.
      const double cross = (xs[b] - xs[a]) * (ys[i] - ys[a]) - (ys[b] - ys[a]) * (xs[i] - xs[a]);
      if (cross < 0.0) break;
      hull.pop_back();
    }
    hull.push_back(i);
  }
  std::size_t k = 0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    while (k + 1 < hull.size() && xs[hull[k + 1]] < xs[i]) ++k;
    if (k + 1 >= hull.size()) break;
    const std::size_t a = hull[k], b = hull[k + 1];
    const double t = xs[b] > xs[a] ? (xs[i] - xs[a]) / (xs[b] - xs[a]) : 0.0;
    // The gap is vertical, not square to the chord, and is 0 at the hull's own points.
    const double gap = ys[a] + t * (ys[b] - ys[a]) - ys[i];
    if (gap > out.concavity) {
      out.concavity = gap;
      out.concavityAt = xs[i];
    }
  }
}

// The batten's view at the stations: the tightest radius within kNear of
// each, and the turn over the last kEnd of each piece.
void measureBatten(const PiecewiseCurve& curve, double from, CurveFairness& out) {
  constexpr double kNear = 2.0, kEnd = 0.5, kStep = 0.05;
  out.tightestRadius = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i <= curve.size(); ++i) {
    const double station = i < curve.size() ? curve.segment(i).x0() : curve.end();
    if (station < from - 1e-9) continue;
    const double a = std::max({curve.start(), from, station - kNear});
    const double b = std::min(curve.end(), station + kNear);
    for (double x = a; x <= b; x += kStep) {
      const double k = std::abs(graphCurvature(curve.slope(x), curve.secondDerivative(x)));
      // Straight spots are skipped to avoid dividing by zero; a curve with no bend near its
      // stations keeps an infinite radius.
      if (k > 0.0 && 1.0 / k < out.tightestRadius) {
        out.tightestRadius = 1.0 / k;
        out.tightestAt = x;
      }
    }
  }
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const CurveSegment& piece = curve.segment(i);
    // Under 1 cm the two end windows would overlap, so such pieces are left out.
    if (piece.x0() < from - 1e-9 || piece.x1() - piece.x0() < 2.0 * kEnd) continue;
    const auto angle = [&](double x) { return std::atan(piece.slope(x)) * kDegreesPerRadian; };
    const double start = std::abs(angle(piece.x0() + kEnd) - angle(piece.x0()));
    const double end = std::abs(angle(piece.x1()) - angle(piece.x1() - kEnd));
    if (start > out.endTurn) {
      out.endTurn = start;
      out.endTurnAt = piece.x0();
    }
    if (end > out.endTurn) {
      out.endTurn = end;
      out.endTurnAt = piece.x1();
    }
  }
}

// The start position limits the mixed and flexi joins and the batten pass; overshoot and hollows
// are measured over the whole curve.
CurveFairness measureCurve(const PiecewiseCurve& curve, double from, double step, Hull side) {
  CurveFairness out;
  measureJoints(curve, from, out);
  measureBatten(curve, from, out);
  measureOvershoot(curve, step, out);
  measureConcavity(curve, step, side, out);
  return out;
}

}  // namespace

// Signed: positive where the slope increases with x. Slope 0.75 and second derivative 0.01 give
// 0.01 / 1.25³ = 0.00512.
double graphCurvature(double slope, double secondDerivative) {
  const double speed = std::sqrt(1.0 + slope * slope);
  return secondDerivative / (speed * speed * speed);
}

BoardFairness measureFairness(const BoardShape& shape, double step) {
  // Written as a negation so that NaN is replaced too; a step of 0 would never end the sampling
  // loops.
  if (!(step > 0.0)) step = 0.25;
  BoardFairness f;
  f.outline = measureCurve(shape.planCurve(), shape.planStation(1), step, Hull::Upper);
  f.deck = measureCurve(shape.deckCurve(), shape.stern(), step, Hull::None);
  f.rocker = measureCurve(shape.rockerCurve(), shape.stern(), step, Hull::Lower);
  return f;
}

}  // namespace kor::shapelib
