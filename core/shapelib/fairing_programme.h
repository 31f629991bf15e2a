#pragma once
// The fairing programme of a lengthwise curve: a strictly convex quadratic
// programme in the free station slopes and station second derivatives of its
// standard pieces.
//
// Each standard piece is a quintic Hermite piece (value, slope and second
// derivative at both ends), so a station shared by two standard pieces has one
// slope and one curvature. The programme minimises the bending change
// ∫ y'''² dx plus a small ∫ y''² dx over the standard pieces. Stations and
// fixed slopes (typed angles, the level mid, the joins to flexi and stern
// pieces) are exact by construction; a station next to a flexi or stern piece
// takes that piece's second derivative (a G2 join). The shape conditions are
// linear inequalities at dense points of every piece: the piece runs the way
// its stations do (no overshoot), and where the stations bend one way the
// piece bends that way too. They enter as one quadratic penalty of a very
// large weight: where they can all hold they hold to rounding, and where
// fixed values make them impossible the curve gives way as little as it must,
// in the same programme. Every coefficient is a continuous function of the
// stations and slopes, and a strictly convex programme has one minimiser that
// moves continuously with them: no branch, no hold.
//
// The minimiser is found by Newton steps on the active penalty rows (each a
// small dense Cholesky solve with Eigen, the problem having at most 18
// unknowns), which ends when the set of active rows repeats: the point is then
// the exact minimiser.

#include <array>
#include <cstddef>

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
  std::array<double, kMaxStations> slope{};
  std::array<double, kMaxStations> bend{};
};

// stations: at most FairingResult::kMaxStations, strictly increasing x;
// standard[i] says whether piece i (stations i to i + 1) is a standard piece.
// bendSign +1 or -1: where the stations bend that way, the pieces do; 0: each
// piece bends the way its stations ask. Stations that touch no standard piece
// keep their given values (0 when none).
FairingResult solveFairing(const FairingStation* stations, std::size_t count, const bool* standard,
                           int bendSign);

}  // namespace kor::shapelib
