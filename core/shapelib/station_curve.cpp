#include "core/shapelib/station_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kor::shapelib {

namespace {
constexpr std::size_t kMaxStations = PiecewiseCurve::kMaxSegments + 1;
// Steeper than this (about 89.94 degrees) is vertical for every purpose; the
// cap keeps control points near their stations on degenerate boards.
constexpr double kMaxSlope = 1e3;
// Curvature (1/cm) below which a line counts as straight when curvature jumps
// are weighed against the local bend: a radius of 500 m.
constexpr double kStraight = 2e-5;
// Weight of the end conditions against the curvature continuity at stations.
constexpr double kEndWeight = 0.3;
// A free slope steeper than this many times a neighbouring secant could make
// the piece overshoot its stations.
constexpr double kSecantLimit = 3.0;
// Rounds of reweighing the conditions by the curve's own bends.
constexpr int kPasses = 4;
// Weights that change by less than this share between passes have settled.
constexpr double kSettled = 1e-3;
// Where a piece end would bend against the curve, it is held at this share of
// the stations' own bend there.
constexpr double kLeastBend = 0.5;

// The bounds that keep the standard pieces on either side of a free station
// from overshooting: the slope follows the local trend (0 at a turning point)
// and stays within kSecantLimit times each neighbouring secant.
struct SlopeBounds {
  double low = -kMaxSlope;
  double high = kMaxSlope;
};
SlopeBounds slopeBounds(bool hasLeft, double left, bool hasRight, double right) {
  const auto oneSide = [](double secant, SlopeBounds& b) {
    if (secant > 0.0) {
      b.low = std::max(b.low, 0.0);
      b.high = std::min(b.high, kSecantLimit * secant);
    } else if (secant < 0.0) {
      b.high = std::min(b.high, 0.0);
      b.low = std::max(b.low, kSecantLimit * secant);
    } else {
      b.low = std::max(b.low, 0.0);
      b.high = std::min(b.high, 0.0);
    }
  };
  SlopeBounds b;
  if (hasLeft) oneSide(left, b);
  if (hasRight) oneSide(right, b);
  if (b.low > b.high) b.low = b.high = 0.0;  // a turning point: level there
  return b;
}

// The normal equations of the fit couple each unknown slope with at most its
// two neighbours on either side: a symmetric band, row i holding the entries
// (i, i), (i, i + 1) and (i, i + 2).
using Band = std::array<std::array<double, 3>, kMaxStations>;

// Solves the symmetric banded system by elimination in order (the matrix is
// positive definite, so no pivoting is needed); a vanishing pivot leaves its
// unknown 0.
void solveBand(Band& m, std::array<double, kMaxStations>& r, std::size_t n,
               std::array<double, kMaxStations>& x) {
  for (std::size_t c = 0; c < n; ++c) {
    const double pivot = m[c][0];
    if (!(std::abs(pivot) > 1e-300)) continue;
    for (std::size_t j = 1; j <= 2 && c + j < n; ++j) {
      const double f = m[c][j] / pivot;
      for (std::size_t k = 0; k + j <= 2; ++k) m[c + j][k] -= f * m[c][j + k];
      r[c + j] -= f * r[c];
    }
  }
  for (std::size_t c = n; c-- > 0;) {
    double v = r[c];
    if (c + 1 < n) v -= m[c][1] * x[c + 1];
    if (c + 2 < n) v -= m[c][2] * x[c + 2];
    x[c] = std::abs(m[c][0]) > 1e-300 ? v / m[c][0] : 0.0;
  }
}

// The standard pieces either side of a station meet with one slope but, as
// cubics, with two curvatures: where the stations bend unevenly (a level mid
// between a gentle tail and a kicked nose) no choice of slopes evens them
// out. Each such station gets one second derivative, the geometric mean of
// the two (their mean where they bend opposite ways), and both pieces end
// with it (CurveSegment::withEndBends). Next to a stern curve the standard
// piece takes the stern curve's own bend, so the tail is as smooth. A piece
// that would then bend against the curve or turn back between its stations
// takes less of the change at its stations, halved until it keeps its shape.
void matchBends(std::array<CurveSegment, kMaxStations>& pieces,
                const std::array<bool, kMaxStations>& standard, std::size_t n, int bendSign) {
  if (n < 3) return;
  const auto bendable = [&](std::size_t piece) {
    return piece + 1 < n && standard[piece] && pieces[piece].bendable();
  };
  const auto power = [&](std::size_t piece) {
    return piece + 1 < n && pieces[piece].kind() == CurveSegment::Kind::Power;
  };
  // Stations whose bend is matched, the bend they take, and how much of the
  // change from each cubic's own bend the pieces there make.
  std::array<bool, kMaxStations> matched{};
  std::array<double, kMaxStations> target{}, share{};
  bool any = false;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (bendable(i - 1) && bendable(i)) {
      const double left = pieces[i - 1].derivativesAt(1.0).y;
      const double right = pieces[i].derivativesAt(0.0).y;
      target[i] =
          left * right > 0.0 ? std::copysign(std::sqrt(left * right), left) : 0.5 * (left + right);
    } else if (power(i - 1) && bendable(i)) {
      target[i] = pieces[i - 1].secondDerivative(pieces[i - 1].x1());
    } else if (bendable(i - 1) && power(i)) {
      target[i] = pieces[i].secondDerivative(pieces[i].x0());
    } else {
      continue;
    }
    if (!std::isfinite(target[i])) continue;
    matched[i] = true;
    share[i] = 1.0;
    any = true;
  }
  if (!any) return;
  // Each cubic's own bends at its ends.
  std::array<double, kMaxStations> plainStart{}, plainEnd{};
  for (std::size_t i = 0; i + 1 < n; ++i) {
    plainStart[i] = pieces[i].derivativesAt(0.0).y;
    plainEnd[i] = pieces[i].derivativesAt(1.0).y;
  }
  // The bends piece i is to start and end with.
  const auto startOf = [&](std::size_t i) {
    return matched[i] ? plainStart[i] + share[i] * (target[i] - plainStart[i]) : plainStart[i];
  };
  const auto endOf = [&](std::size_t i) {
    return matched[i + 1] ? plainEnd[i] + share[i + 1] * (target[i + 1] - plainEnd[i])
                          : plainEnd[i];
  };
  const auto build = [&](std::size_t i) { return pieces[i].withEndBends(startOf(i), endOf(i)); };
  // What a piece must keep: it climbs (or falls) all the way when both its end
  // slopes lean the way it rises, and with both its ends bending the curve's
  // way it bends that way throughout.
  const auto climbOf = [](const CurveSegment& piece) {
    const double s0 = piece.derivativesAt(0.0).x, s1 = piece.derivativesAt(1.0).x;
    // bezier() stays the plain cubic: its end points are the stations.
    const double rise = piece.bezier().p3.y - piece.bezier().p0.y;
    return rise > 0.0 && s0 >= 0.0 && s1 >= 0.0 ? 1 : rise < 0.0 && s0 <= 0.0 && s1 <= 0.0 ? -1 : 0;
  };
  const auto bendOf = [&](double b0, double b1) {
    return bendSign != 0 && bendSign * b0 >= 0.0 && bendSign * b1 >= 0.0 ? bendSign : 0;
  };
  // Samples inside a piece where its slope and bend are checked: evenly, and
  // close to either end where a level end turns.
  constexpr int kChecks = 8;
  constexpr double kNearEnd = 1.0 / 64.0;
  constexpr int kRangeChecks = 64;
  const auto checkAt = [](int k) {
    return k == 0 ? kNearEnd : k == kChecks ? 1.0 - kNearEnd : double(k) / kChecks;
  };
  const auto keepsShape = [&](const CurveSegment& bent) {
    const Point2 start = bent.derivativesAt(0.0), end = bent.derivativesAt(1.0);
    const double s0 = start.x, s1 = end.x, b0 = start.y, b1 = end.y;
    const int climb = climbOf(bent);
    const int bend = bendOf(b0, b1);
    if (climb == 0 && bend == 0) return true;
    const double slopeTolerance = 1e-9 * (std::abs(s0) + std::abs(s1) + 1e-6);
    const double bendTolerance = 1e-9 * (std::abs(b0) + std::abs(b1) + 1e-9);
    // A level end (the wide point, the lowest point) must leave level the
    // way the piece goes: its bend decides the first stretch.
    if (climb != 0 && std::abs(s0) <= slopeTolerance && climb * b0 < -bendTolerance) return false;
    if (climb != 0 && std::abs(s1) <= slopeTolerance && climb * b1 > bendTolerance) return false;
    for (int k = 0; k <= kChecks; ++k) {
      const Point2 d = bent.derivativesAt(checkAt(k));
      if (climb * d.x < -slopeTolerance || bend * d.y < -bendTolerance) return false;
    }
    return true;
  };
  // The bends at one end of piece i (its other end bending `other`) with
  // which it keeps its shape: it climbs all the way if it climbs, and it
  // bends nowhere against the curve, or where its other end already does, no
  // more than that end. The piece's slope and bend are linear in its end
  // bends, so each check bounds the bend from one side and together they
  // leave an interval (empty when low > high).
  struct BendRange {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
  };
  const auto bendRange = [&](std::size_t i, bool atEnd, double other) {
    BendRange range;
    // a + b x >= 0 for the unknown bend x.
    const auto atLeast = [&](double a, double b) {
      if (b > 0.0) {
        range.low = std::max(range.low, -a / b);
      } else if (b < 0.0) {
        range.high = std::min(range.high, -a / b);
      } else if (a < 0.0) {
        range.low = 1.0;
        range.high = 0.0;
      }
    };
    const CurveSegment none =
        atEnd ? pieces[i].withEndBends(other, 0.0) : pieces[i].withEndBends(0.0, other);
    const CurveSegment unit =
        atEnd ? pieces[i].withEndBends(other, 1.0) : pieces[i].withEndBends(1.0, other);
    const int climb = climbOf(none);
    // bendSign * y'' >= least at this end and throughout.
    const double least = std::min(0.0, bendSign * other);
    if (bendSign != 0) atLeast(-least, bendSign);
    if (climb != 0) {
      // Level ends leave level the way the piece goes.
      const double s0 = none.derivativesAt(0.0).x, s1 = none.derivativesAt(1.0).x;
      const double level = 1e-9 * (std::abs(s0) + std::abs(s1) + 1e-6);
      if (std::abs(s0) <= level) {
        atLeast(atEnd ? climb * other : 0.0, atEnd ? 0.0 : climb);
      }
      if (std::abs(s1) <= level) {
        atLeast(atEnd ? 0.0 : -climb * other, atEnd ? -climb : 0.0);
      }
    }
    // Checked more densely than keepsShape does: a bend at the range's end
    // brings the piece's slope or bend to zero at a check, and between
    // sparse checks it could cross.
    for (int k = 0; k <= kRangeChecks; ++k) {
      const double t = k == 0              ? kNearEnd
                       : k == kRangeChecks ? 1.0 - kNearEnd
                                           : double(k) / kRangeChecks;
      const Point2 d0 = none.derivativesAt(t), d1 = unit.derivativesAt(t);
      if (climb != 0) atLeast(climb * d0.x, climb * (d1.x - d0.x));
      if (bendSign != 0) atLeast(bendSign * d0.y - least, bendSign * (d1.y - d0.y));
    }
    return range;
  };
  // Where a piece would lose its shape with the bend a station between two
  // bent pieces takes, that bend may move instead: to the nearest bend both
  // pieces there keep their shape with (a little inside, so neither runs
  // straight at a point), given the bends at their other ends.
  const auto bendWithin = [&](std::size_t j) {
    if (!matched[j] || share[j] != 1.0 || !bendable(j - 1) || !bendable(j)) return false;
    const BendRange left = bendRange(j - 1, true, startOf(j - 1));
    const BendRange right = bendRange(j, false, endOf(j));
    const double low = std::max(left.low, right.low), high = std::min(left.high, right.high);
    if (!(low <= high) || (low <= target[j] && target[j] <= high)) return false;
    // A twentieth of the bound further, within the range.
    constexpr double kInside = 0.05;
    const double moved = target[j] < low ? std::min(low + kInside * std::abs(low), high)
                                         : std::max(high - kInside * std::abs(high), low);
    if (!std::isfinite(moved)) return false;
    target[j] = moved;
    return true;
  };
  // Every piece is built and checked once; a piece that fails moves the bend
  // at a station it shares with another bent piece, or else cuts the share at
  // its ends, and the pieces there are built and checked again.
  constexpr int kRounds = 8;
  std::array<bool, kMaxStations> dirty{};
  for (std::size_t i = 0; i + 1 < n; ++i) dirty[i] = bendable(i);
  for (int round = 0; round < kRounds; ++round) {
    std::array<bool, kMaxStations> next{};
    bool changed = false;
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (!dirty[i]) continue;
      pieces[i] = build(i);
      if (round + 1 == kRounds || keepsShape(pieces[i])) continue;
      bool moved = false;
      for (const std::size_t j : {i + 1, i}) {
        if (j == 0 || j + 1 >= n || !bendWithin(j)) continue;
        next[j - 1] = next[j] = moved = changed = true;
        break;
      }
      if (moved) continue;
      for (const std::size_t j : {i, i + 1}) {
        if (!matched[j] || share[j] == 0.0) continue;
        share[j] = round + 2 == kRounds ? 0.0 : 0.5 * share[j];
        if (j > 0) next[j - 1] = bendable(j - 1);
        next[j] = bendable(j);
        changed = true;
      }
    }
    if (!changed) break;
    dirty = next;
  }
}
}  // namespace

PiecewiseCurve buildStationCurve(std::span<const CurveStation> stations,
                                 std::span<const CurvePiece> pieces, std::span<double> slopes,
                                 int bendSign) {
  PiecewiseCurve curve;
  const std::size_t n = std::min(stations.size(), kMaxStations);
  if (n < 2 || pieces.size() + 1 < n) return curve;

  std::array<double, kMaxStations> s{}, h{}, secant{};
  std::array<bool, kMaxStations> fixed{}, standard{};
  for (std::size_t i = 0; i < n; ++i) {
    fixed[i] = stations[i].slopeFixed;
    s[i] = stations[i].slope;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    h[i] = stations[i + 1].x - stations[i].x;
    secant[i] = h[i] > 0.0 ? (stations[i + 1].y - stations[i].y) / h[i] : 0.0;
    standard[i] = pieces[i].kind == PieceKind::Standard;
    if (pieces[i].kind == PieceKind::Power && h[i] > 0.0) {
      const CurveSegment power =
          CurveSegment::power({stations[i].x, stations[i].y},
                              {stations[i + 1].x, stations[i + 1].y}, pieces[i].exponent);
      s[i + 1] = power.slope(stations[i + 1].x);
      fixed[i + 1] = true;
    }
  }
  const auto hasLeft = [&](std::size_t i) { return i > 0 && standard[i - 1]; };
  const auto hasRight = [&](std::size_t i) { return i + 1 < n && standard[i]; };

  // The free slopes are chosen for a fair curve: the least-squares solution
  // of one condition per station where two standard pieces meet (the
  // curvature is the same on both sides, weighed against the local bend so
  // that a gentle stretch counts as much as a tight one; this row also holds
  // where the station's own slope is fixed, so its neighbours bend to meet
  // it) and one per free end (the end piece bends evenly, a parabola, rather
  // than straightening out at the tip and ringing back). A free slope that
  // would let a piece overshoot is held at its bound and the rest are solved
  // again around it, so the curve stays as fair as the bounds allow.
  std::array<SlopeBounds, kMaxStations> bounds{};
  std::array<bool, kMaxStations> held{};
  // Typed slopes are left free while the weights are found.
  std::array<bool, kMaxStations> typed{};
  const std::array<double, kMaxStations> given = s;
  for (std::size_t i = 0; i < n; ++i) typed[i] = fixed[i] && stations[i].typed;
  for (std::size_t i = 0; i < n; ++i) {
    if (fixed[i] && !typed[i]) continue;
    if (!hasLeft(i) && !hasRight(i)) {
      s[i] = 0.0;
      held[i] = true;
      continue;
    }
    bounds[i] = slopeBounds(hasLeft(i), secant[i > 0 ? i - 1 : 0], hasRight(i), secant[i]);
  }
  // Second difference of the stations around i: the local bend.
  const auto bend = [&](std::size_t i) {
    const std::size_t a = std::clamp<std::size_t>(i, 1, n - 2);
    const double span = 0.5 * (h[a - 1] + h[a]);
    const double b = span > 0.0 ? std::abs(secant[a] - secant[a - 1]) / span : 0.0;
    return std::max(b, kStraight);
  };

  // y'' at either end of standard piece i with the current slopes.
  const auto startBend = [&](std::size_t i) {
    return (6.0 * secant[i] - 4.0 * s[i] - 2.0 * s[i + 1]) / h[i];
  };
  const auto endBend = [&](std::size_t i) {
    return (-6.0 * secant[i] + 2.0 * s[i] + 4.0 * s[i + 1]) / h[i];
  };
  // Each condition is weighed against the curvature it joins (first the
  // stations' second differences, then the curve's own bends), so that
  // the solution evens out the ratio of the curvatures rather than their
  // difference.
  const std::array<bool, kMaxStations> levelHeld = held;
  std::array<double, kMaxStations> weight{}, endWeight{};
  // Piece ends held straight (y'' = 0) because they bent against the curve's
  // bend: 2 i at the start of piece i, 2 i + 1 at its end.
  std::array<bool, 2 * kMaxStations> flatEnd{};
  std::array<double, 2 * kMaxStations> flatTarget{};
  // Where the stations themselves bend the curve's way (or at its ends), a
  // piece must not bend the other way.
  const auto bendsTheCurvesWay = [&](std::size_t station) {
    if (station == 0 || station + 1 >= n) return true;
    return bendSign * (secant[station] - secant[station - 1]) >= 0.0;
  };
  for (std::size_t i = 0; i < n; ++i) weight[i] = endWeight[i] = 1.0 / bend(i);
  const bool anyTyped = std::find(typed.begin(), typed.begin() + n, true) != typed.begin() + n;
  for (int pass = 0; pass < kPasses; ++pass) {
    // The weights settle after a few passes; then one more pass (holding the
    // typed slopes, if any) is all that is left.
    bool settled = false;
    if (pass > 0) {
      double change = 0.0;
      const auto reweigh = [&](double& w, double a, double b) {
        const double next = 1.0 / std::max(0.5 * (std::abs(a) + std::abs(b)), kStraight);
        change = std::max(change, std::abs(next / w - 1.0));
        w = next;
      };
      for (std::size_t i = 0; i < n; ++i) {
        if (hasLeft(i) && hasRight(i)) reweigh(weight[i], endBend(i - 1), startBend(i));
      }
      if (hasRight(0)) reweigh(endWeight[0], startBend(0), endBend(0));
      if (hasLeft(n - 1)) reweigh(endWeight[n - 1], startBend(n - 2), endBend(n - 2));
      settled = change < kSettled;
    }
    if (settled && !anyTyped) break;
    // The last pass holds the typed slopes; the ones before find the weights.
    const bool last = pass + 1 == kPasses || settled;
    std::array<bool, kMaxStations> solid{};
    for (std::size_t i = 0; i < n; ++i) {
      solid[i] = fixed[i] && (last || !typed[i]);
      if (typed[i] && last) s[i] = given[i];
    }
    // The weight passes start afresh; the last keeps what they found held,
    // so that its rows do not depend on which slopes are typed.
    if (!last) held = levelHeld;
    for (std::size_t i = 0; i < n; ++i) held[i] = held[i] && !solid[i];
    for (std::size_t round = 0; round <= 2 * n; ++round) {
      // Unknowns: the free slopes not yet held.
      std::array<int, kMaxStations> unknown{};
      std::size_t count = 0;
      for (std::size_t i = 0; i < n; ++i) {
        unknown[i] = (!solid[i] && !held[i]) ? static_cast<int>(count++) : -1;
      }
      if (count == 0) break;
      Band normal{};
      std::array<double, kMaxStations> rhs{}, solution{};
      // Adds the weighted row sum(c[k] s[first + k]) = r to the normal equations.
      const auto addRow = [&](std::size_t first, std::array<double, 3> c, double r, double w) {
        std::array<int, 3> at{};
        for (std::size_t k = 0; k < 3; ++k) {
          const std::size_t i = first + k;
          at[k] = (i < n && c[k] != 0.0) ? unknown[i] : -1;
          if (i < n && c[k] != 0.0 && at[k] < 0) r -= c[k] * s[i];
        }
        for (std::size_t k = 0; k < 3; ++k) {
          if (at[k] < 0) continue;
          for (std::size_t l = k; l < 3; ++l) {
            if (at[l] >= 0) normal[at[k]][at[l] - at[k]] += w * w * c[k] * c[l];
          }
          rhs[at[k]] += w * w * c[k] * r;
        }
      };
      for (std::size_t i = 0; i < n; ++i) {
        if (hasLeft(i) && hasRight(i)) {
          // y'' at the end of piece i - 1 equals y'' at the start of piece i.
          const double a = h[i - 1], b = h[i];
          addRow(i - 1, {2.0 / a, 4.0 / a + 4.0 / b, 2.0 / b},
                 6.0 * (secant[i - 1] / a + secant[i] / b), weight[i]);
        } else if (hasRight(i) && (i == 0 || pieces[i - 1].kind != PieceKind::Power)) {
          // An end piece is a parabola: s0 + s1 = 2 secant, in y'' units. The
          // row stays when the end's angle is typed, so typing the angle the
          // curve already has changes nothing.
          addRow(i, {6.0 / h[i], 6.0 / h[i], 0.0}, 12.0 * secant[i] / h[i],
                 kEndWeight * endWeight[i]);
        } else if (hasLeft(i) && (i + 1 == n || pieces[i].kind != PieceKind::Power)) {
          addRow(i - 1, {6.0 / h[i - 1], 6.0 / h[i - 1], 0.0}, 12.0 * secant[i - 1] / h[i - 1],
                 kEndWeight * endWeight[i]);
        }
      }
      for (std::size_t i = 0; i + 1 < n; ++i) {
        const double w = 1e3 * weight[std::min(i + 1, n - 1)];
        // y''(start) = (6 d - 4 s0 - 2 s1) / h and y''(end) = (2 s0 + 4 s1 - 6 d) / h
        // held at half the stations' own bend there.
        if (flatEnd[2 * i]) {
          addRow(i, {4.0 / h[i], 2.0 / h[i], 0.0}, 6.0 * secant[i] / h[i] - flatTarget[2 * i], w);
        }
        if (flatEnd[2 * i + 1]) {
          addRow(i, {2.0 / h[i], 4.0 / h[i], 0.0}, 6.0 * secant[i] / h[i] + flatTarget[2 * i + 1],
                 w);
        }
      }
      // A faint pull towards the neighbouring secants keeps the system regular
      // where the conditions leave a slope undetermined.
      for (std::size_t i = 0; i < n; ++i) {
        if (unknown[i] < 0) continue;
        const double toward = 0.5 * ((hasLeft(i) ? secant[i - 1] : secant[i]) +
                                     (hasRight(i) ? secant[i] : secant[i - 1]));
        const double w = 1e-9 * normal[unknown[i]][0] + 1e-300;
        normal[unknown[i]][0] += w;
        rhs[unknown[i]] += w * toward;
      }
      solveBand(normal, rhs, count, solution);
      bool changed = false;
      for (std::size_t i = 0; i < n; ++i) {
        if (unknown[i] < 0) continue;
        s[i] = solution[unknown[i]];
        if (!std::isfinite(s[i])) s[i] = 0.0;
        if (s[i] < bounds[i].low || s[i] > bounds[i].high) {
          s[i] = std::clamp(s[i], bounds[i].low, bounds[i].high);
          held[i] = true;
          changed = true;
        }
      }
      if (bendSign != 0) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
          if (!standard[i]) continue;
          const double tolerance = 1e-9 / h[i];
          // The bend on the other side of the station, the curve's way.
          const double before = i > 0 && standard[i - 1] ? bendSign * endBend(i - 1) : 0.0;
          const double after = i + 2 < n && standard[i + 1] ? bendSign * startBend(i + 1) : 0.0;
          if (!flatEnd[2 * i] && bendsTheCurvesWay(i) && bendSign * startBend(i) < -tolerance) {
            flatEnd[2 * i] = changed = true;
            flatTarget[2 * i] = bendSign * kLeastBend * (before > 0.0 ? before : bend(i));
          }
          if (!flatEnd[2 * i + 1] && bendsTheCurvesWay(i + 1) &&
              bendSign * endBend(i) < -tolerance) {
            flatEnd[2 * i + 1] = changed = true;
            flatTarget[2 * i + 1] = bendSign * kLeastBend * (after > 0.0 ? after : bend(i + 1));
          }
        }
      }
      if (!changed) break;
    }
    if (last) break;
  }

  for (std::size_t i = 0; i < n; ++i) s[i] = std::clamp(s[i], -kMaxSlope, kMaxSlope);

  std::array<CurveSegment, kMaxStations> built{};
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Point2 p{stations[i].x, stations[i].y};
    const Point2 q{stations[i + 1].x, stations[i + 1].y};
    switch (pieces[i].kind) {
      case PieceKind::Standard:
        built[i] = CurveSegment::hermite(p, s[i], q, s[i + 1]);
        break;
      case PieceKind::Bezier: {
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
        break;
      }
      case PieceKind::Power:
        built[i] = CurveSegment::power(p, q, pieces[i].exponent);
        break;
    }
  }
  matchBends(built, standard, n, bendSign);
  for (std::size_t i = 0; i + 1 < n; ++i) curve.append(built[i], standard[i]);
  for (std::size_t i = 0; i < std::min(n, slopes.size()); ++i) {
    slopes[i] = s[i];
    // A free end of a flexi piece has the slope the flexi curve arrives with.
    if (fixed[i] || hasLeft(i) || hasRight(i)) continue;
    const bool before = i > 0 && pieces[i - 1].kind == PieceKind::Bezier;
    const bool after = i + 1 < n && pieces[i].kind == PieceKind::Bezier;
    const double own = before  ? built[i - 1].slope(stations[i].x)
                       : after ? built[i].slope(stations[i].x)
                               : s[i];
    if (std::isfinite(own)) slopes[i] = std::clamp(own, -kMaxSlope, kMaxSlope);
  }
  return curve;
}

}  // namespace kor::shapelib
