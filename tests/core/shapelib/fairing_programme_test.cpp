// The fairing programme: curves through the stations with one slope and one
// curvature at each, bending and running the way the stations do, and moving
// continuously with every station and slope.
#include "core/shapelib/fairing_programme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/shapelib/curve_segment.h"

namespace kor::shapelib {
namespace {

struct Line {
  std::vector<FairingStation> stations;
  std::vector<bool> standard;  // piece i between stations i and i + 1
  int bendSign = 0;
};

// The curve the solution draws: quintic pieces where standard, straight
// lines elsewhere (the tests give no other pieces a shape).
std::vector<CurveSegment> draw(const Line& line, const FairingResult& r) {
  std::vector<CurveSegment> pieces;
  for (std::size_t i = 0; i + 1 < line.stations.size(); ++i) {
    const FairingStation &a = line.stations[i], &b = line.stations[i + 1];
    std::array<CurveKnot, 4> knots{{{a.x, a.y, r.slope[i], r.bend[i]},
                                    r.inner[i][0],
                                    r.inner[i][1],
                                    {b.x, b.y, r.slope[i + 1], r.bend[i + 1]}}};
    pieces.push_back(CurveSegment::quinticChain(knots.data(), 4));
  }
  return pieces;
}

FairingResult solve(const Line& line) {
  std::array<bool, FairingResult::kMaxStations> standard{};
  std::copy(line.standard.begin(), line.standard.end(), standard.begin());
  return solveFairing(line.stations.data(), line.stations.size(), standard.data(), line.bendSign);
}

double valueAt(const std::vector<CurveSegment>& pieces, double x) {
  for (const CurveSegment& p : pieces) {
    if (x <= p.x1()) return p.value(std::max(x, p.x0()));
  }
  return pieces.back().value(pieces.back().x1());
}

double largestMove(const std::vector<CurveSegment>& a, const std::vector<CurveSegment>& b) {
  double worst = 0;
  for (double x = a.front().x0(); x <= a.back().x1(); x += 0.25) {
    worst = std::max(worst, std::abs(valueAt(a, x) - valueAt(b, x)));
  }
  return worst;
}

FairingStation at(double x, double y) { return {x, y, false, 0, false, 0}; }
FairingStation level(double x, double y) { return {x, y, true, 0, false, 0}; }

// Half an outline: tail, the level wide point, nose, bow.
Line outline() {
  return {{at(30, 18.5), level(88, 24.75), at(152, 14.75), at(183, 0)}, {true, true, true}, -1};
}
// A rocker: stern, tail, the level zero-lift point, entry, nose, bow.
Line rocker() {
  return {{at(0, 3.2), at(30, 1.3), level(85, 0), at(130, 1.6), at(152, 4.5), at(183, 11.5)},
          {true, true, true, true, true},
          1};
}

TEST(FairingProgramme, BendsAndRunsTheWayItsStationsDo) {
  for (const Line& line : {outline(), rocker()}) {
    const FairingResult r = solve(line);
    const auto pieces = draw(line, r);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const CurveSegment& p = pieces[i];
      const double rise = line.stations[i + 1].y - line.stations[i].y;
      for (double x = p.x0(); x <= p.x1(); x += 0.1) {
        EXPECT_GE(line.bendSign * p.secondDerivative(x), -1e-6) << "piece " << i << " at " << x;
        EXPECT_GE(rise * p.slope(x), -1e-6) << "piece " << i << " at " << x;
      }
    }
    // The level stations stay level, exactly.
    for (std::size_t i = 0; i < line.stations.size(); ++i) {
      if (line.stations[i].slopeGiven) {
        EXPECT_EQ(r.slope[i], 0.0);
      }
    }
  }
}

// A flexi piece or stern curve gives its slope and bend; the standard piece
// beside it takes both, so the curvature does not jump at the join.
TEST(FairingProgramme, MeetsGivenEndsWithTheirSlopeAndBend) {
  Line line = outline();
  line.stations[0].slopeGiven = line.stations[0].bendGiven = true;
  line.stations[0].slope = 0.17;
  line.stations[0].bend = -0.002;
  const FairingResult r = solve(line);
  EXPECT_EQ(r.slope[0], 0.17);
  // The bend is held to the given one as a strong target (the piece's shape
  // comes first): a curvature ratio within 1.01.
  EXPECT_NEAR(r.bend[0], -0.002, 2e-5);
  const auto pieces = draw(line, r);
  EXPECT_NEAR(pieces[0].secondDerivative(30.0), r.bend[0], 1e-12);
}

// Giving a free slope the value the programme chose for it leaves the
// curve where it is: typing the angle a curve shows changes nothing.
TEST(FairingProgramme, GivingASlopeItsOwnValueChangesNothing) {
  for (const Line& line : {outline(), rocker()}) {
    const FairingResult free = solve(line);
    const auto before = draw(line, free);
    for (std::size_t i = 0; i < line.stations.size(); ++i) {
      if (line.stations[i].slopeGiven) continue;
      Line typed = line;
      typed.stations[i].slopeGiven = true;
      typed.stations[i].slope = free.slope[i];
      EXPECT_LE(largestMove(before, draw(typed, solve(typed))), 1e-4) << "station " << i;
    }
  }
}

// A typed slope no fair curve can hold is held all the same; the curve gives
// way around it and stays finite.
TEST(FairingProgramme, HoldsATypedSlopeThatForcesAHollow) {
  Line line = outline();
  line.stations[3].slopeGiven = true;
  line.stations[3].slope = std::tan(-85 * 0.0174532925199433);
  const FairingResult r = solve(line);
  EXPECT_EQ(r.slope[3], line.stations[3].slope);
  for (std::size_t i = 0; i < line.stations.size(); ++i) {
    EXPECT_TRUE(std::isfinite(r.slope[i]) && std::isfinite(r.bend[i])) << i;
  }
}

}  // namespace
}  // namespace kor::shapelib
