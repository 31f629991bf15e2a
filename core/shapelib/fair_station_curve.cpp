#include "core/shapelib/station_curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/shapelib/fairing_programme.h"

namespace kor::shapelib {

namespace {
constexpr std::size_t kMaxStations = PiecewiseCurve::kMaxSegments + 1;
static_assert(kMaxStations <= FairingResult::kMaxStations);
// Steeper than this (about 89.94 degrees) is vertical for every purpose; the
// cap keeps control points near their stations on degenerate boards.
constexpr double kMaxSlope = 1e3;
// A flexi or stern piece bending tighter than this (a 1 cm radius on a level
// line) at a join gives its neighbour this bend: a handle on its knot bends
// without bound.
constexpr double kMaxJoinBend = 1.0;
}  // namespace

PiecewiseCurve buildFairStationCurve(std::span<const CurveStation> stations,
                                     std::span<const CurvePiece> pieces, std::span<double> slopes,
                                     int bendSign) {
  PiecewiseCurve curve;
  const std::size_t n = std::min(stations.size(), kMaxStations);
  if (n < 2 || pieces.size() + 1 < n) return curve;

  std::array<double, kMaxStations> s{};
  std::array<bool, kMaxStations> fixed{}, standard{};
  for (std::size_t i = 0; i < n; ++i) {
    fixed[i] = stations[i].slopeFixed;
    s[i] = std::clamp(stations[i].slope, -kMaxSlope, kMaxSlope);
  }
  // The stern curve ends with its own slope; flexi pieces lie on the fixed
  // slopes at their stations.
  std::array<CurveSegment, kMaxStations> built{};
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Point2 p{stations[i].x, stations[i].y};
    const Point2 q{stations[i + 1].x, stations[i + 1].y};
    standard[i] = pieces[i].kind == PieceKind::Standard;
    if (pieces[i].kind == PieceKind::Power) {
      built[i] = CurveSegment::power(p, q, pieces[i].exponent);
      if (q.x > p.x) {
        s[i + 1] = std::clamp(built[i].slope(q.x), -kMaxSlope, kMaxSlope);
        fixed[i + 1] = true;
      }
    }
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (pieces[i].kind != PieceKind::Bezier) continue;
    const Point2 p{stations[i].x, stations[i].y};
    const Point2 q{stations[i + 1].x, stations[i + 1].y};
    // A handle next to a station whose slope is fixed lies on that slope,
    // where it stands along the board: the flexi curve then leaves the
    // station in the direction the curve beyond arrives, so the join is
    // tangent even before the designer puts the handle on its constraint.
    // A handle on its knot (or straight above it) stays where it is.
    const auto onSlope = [](Point2 handle, Point2 knot, bool slopeFixed, double slope) {
      if (!slopeFixed || handle.x == knot.x) return handle;
      return Point2{handle.x, knot.y + (handle.x - knot.x) * slope};
    };
    const Point2 h0 = onSlope(pieces[i].handle0, p, fixed[i], s[i]);
    const Point2 h1 = onSlope(pieces[i].handle1, q, fixed[i + 1], s[i + 1]);
    built[i] = CurveSegment::fromBezier({p, h0, h1, q});
  }

  // The standard pieces meet a flexi or stern piece with its slope and its
  // second derivative; everything else is the fairing programme's choice.
  std::array<FairingStation, kMaxStations> fair{};
  for (std::size_t i = 0; i < n; ++i) {
    FairingStation& f = fair[i];
    f.x = stations[i].x;
    f.y = stations[i].y;
    f.slopeGiven = fixed[i];
    f.slope = s[i];
    const auto join = [&](const CurveSegment& piece, double x) {
      f.bendGiven = true;
      const double bend = piece.secondDerivative(x);
      f.bend = std::isfinite(bend) ? std::clamp(bend, -kMaxJoinBend, kMaxJoinBend) : 0.0;
      if (!f.slopeGiven) {
        const double slope = piece.slope(x);
        f.slopeGiven = true;
        f.slope = std::isfinite(slope) ? std::clamp(slope, -kMaxSlope, kMaxSlope) : 0.0;
      }
    };
    if (i > 0 && !standard[i - 1]) join(built[i - 1], f.x);
    if (i + 1 < n && !standard[i] && !(i > 0 && !standard[i - 1])) join(built[i], f.x);
  }
  const FairingResult solved = solveFairing(fair.data(), n, standard.data(), bendSign);

  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!standard[i] || !(stations[i + 1].x > stations[i].x)) continue;
    std::array<CurveKnot, FairingResult::kInnerKnots + 2> knots{};
    knots.front() = {stations[i].x, stations[i].y,
                     std::clamp(solved.slope[i], -kMaxSlope, kMaxSlope), solved.bend[i]};
    for (std::size_t k = 0; k < FairingResult::kInnerKnots; ++k) knots[k + 1] = solved.inner[i][k];
    knots.back() = {stations[i + 1].x, stations[i + 1].y,
                    std::clamp(solved.slope[i + 1], -kMaxSlope, kMaxSlope), solved.bend[i + 1]};
    built[i] = CurveSegment::quinticChain(knots.data(), static_cast<int>(knots.size()));
  }
  for (std::size_t i = 0; i + 1 < n; ++i) curve.append(built[i], standard[i]);
  // The slope the curve has at each station: a free end of a flexi piece
  // takes the flexi curve's own; the start of the stern curve keeps 0.
  for (std::size_t i = 0; i < std::min(n, slopes.size()); ++i) {
    const bool touchesStandard = (i > 0 && standard[i - 1]) || (i + 1 < n && standard[i]);
    double slope = touchesStandard || fixed[i] ? solved.slope[i] : 0.0;
    if (!touchesStandard && !fixed[i]) {
      if (i > 0 && pieces[i - 1].kind == PieceKind::Bezier) {
        slope = built[i - 1].slope(stations[i].x);
      } else if (i + 1 < n && pieces[i].kind == PieceKind::Bezier) {
        slope = built[i].slope(stations[i].x);
      }
    }
    slopes[i] = std::isfinite(slope) ? std::clamp(slope, -kMaxSlope, kMaxSlope) : 0.0;
  }
  return curve;
}

}  // namespace kor::shapelib
