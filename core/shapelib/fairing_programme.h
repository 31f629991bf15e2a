#pragma once
// The fairing programme of a lengthwise curve: one strictly convex quadratic
// programme for all its standard pieces.
//
// Each standard piece is a chain of quintic Hermite pieces (value, slope and
// second derivative at both ends) through two inner knots near its ends, so
// the piece is C2 throughout and a station shared by two standard pieces has
// one slope and one curvature. The inner knots give the piece room to turn
// near a station whose slope is fixed. The unknowns are the free station
// slopes, the station second derivatives and the inner knots' values, slopes
// and second derivatives. The programme minimises the bending change
// ∫ y'''² dx plus a small ∫ y''² dx. Stations and fixed slopes (typed
// angles, the level mid, the joins to flexi and stern pieces) are exact by
// construction; a station next to a flexi or stern piece takes that piece's
// second derivative (a G2 join). The shape conditions are linear
// inequalities at dense points of every piece: the piece stays within the
// heights of its stations (no overshoot) and, where the stations bend the
// curve's way, bends that way too (where they bend against it, it may bend
// against it as much as they do). They enter as one quadratic penalty of a
// very large weight: where they can all hold they hold to rounding, and where
// fixed values make them impossible the curve gives way as little as it must,
// in the same programme. Every coefficient and bound is a continuous function
// of the stations and slopes, and a strictly convex programme has one
// minimiser, which moves continuously with them: no branch, no hold.
//
// The minimiser is found by Newton steps on the active penalty rows; the
// unknowns are ordered along the curve, so each step is a banded Cholesky
// solve (bandwidth 5, at most 66 unknowns). A full step is kept where it
// lowers the objective, else the minimum along it; the steps end when the
// rows active at the Newton point are those it was made with: the point is
// then the exact minimiser.

#include <array>
#include <cstddef>

#include "core/shapelib/curve_segment.h"

namespace kor::shapelib {

struct FairingStation {
  double x = 0;
  double y = 0;
  // Slope given (exact) or free; second derivative given (a G2 join) or free.
  bool slopeGiven = false;
  double slope = 0;
  bool bendGiven = false;
  double bend = 0;
};

struct FairingResult {
  static constexpr std::size_t kMaxStations = 9;
  static constexpr std::size_t kInnerKnots = 2;
  // Where the inner knots of a standard piece stand, as shares of its length.
  static constexpr std::array<double, kInnerKnots> kInnerAt{0.15, 0.85};
  std::array<double, kMaxStations> slope{};
  std::array<double, kMaxStations> bend{};
  // The inner knots of standard piece i (stations i to i + 1).
  std::array<std::array<CurveKnot, kInnerKnots>, kMaxStations - 1> inner{};
};

// stations: at most FairingResult::kMaxStations, strictly increasing x;
// standard[i] says whether piece i (stations i to i + 1) is a standard piece.
// bendSign +1 or -1: where the stations bend that way, the pieces do; 0: no
// bend condition. Stations that touch no standard piece keep their given
// values (0 when none).
FairingResult solveFairing(const FairingStation* stations, std::size_t count, const bool* standard,
                           int bendSign);

}  // namespace kor::shapelib
