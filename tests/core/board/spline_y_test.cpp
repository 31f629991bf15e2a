#include "core/board/spline_y.h"

#include <array>
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

namespace kor::board {
namespace {

// Points are indexed from 1; element 0 is unused (filled with junk to show it).
struct SplineCase {
  const char* name;
  int n;
  std::array<Single, 4> xs, ys;
  Integer startFlag, endFlag;
  Single a1, a2;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SplineCase& c, std::ostream* os) { *os << c.name; }

const SplineCase kCases[] = {
    {"TwoClamped", 2, {-9, 100, 200}, {-9, 0, 10}, -1, -1, 0, 0.2f},
    {"TwoFreeEnd", 2, {-9, 100, 200}, {-9, 7, 15}, -1, 0, 0.3f, 0},
    {"ThreeClamped", 3, {-9, 100, 200, 300}, {-9, 0, 10, 30}, -1, -1, 0, 0.4f},
    {"ThreeFree", 3, {-9, 0, 50, 160}, {-9, 4, 1, 9}, 0, 0, 0, 0},
    {"ThreeDownhill", 3, {-9, 10, 20, 45}, {-9, 5, -2, -3}, -1, -1, -0.5f, 0.1f},
};

class SplineYTest : public ::testing::TestWithParam<SplineCase> {
 protected:
  Single at(double x) const {
    const SplineCase& c = GetParam();
    return SPLINE_Y(static_cast<Single>(x), c.n, c.xs, c.ys, c.startFlag, c.endFlag, c.a1, c.a2);
  }
  // Slope just inside x, from the left (side -1) or the right (+1).
  double slope(double x, int side) const {
    const double h = 1e-2;
    return side > 0 ? (at(x + h) - at(x)) / h : (at(x) - at(x - h)) / h;
  }
};

TEST_P(SplineYTest, PassesThroughItsPoints) {
  const SplineCase& c = GetParam();
  for (int i = 1; i <= c.n; ++i) EXPECT_NEAR(at(c.xs[i]), c.ys[i], 1e-4) << "point " << i;
}

TEST_P(SplineYTest, HonoursGivenEndAngles) {
  const SplineCase& c = GetParam();
  if (c.startFlag != 0) {
    EXPECT_NEAR(slope(c.xs[1], +1), std::tan(c.a1), 2e-3);
  }
  if (c.endFlag != 0) {
    EXPECT_NEAR(slope(c.xs[c.n], -1), std::tan(c.a2), 2e-3);
  }
}

TEST_P(SplineYTest, MiddlePointIsSmooth) {
  const SplineCase& c = GetParam();
  if (c.n < 3) return;  // no inner point
  EXPECT_NEAR(slope(c.xs[2], -1), slope(c.xs[2], +1), 2e-3);
}

INSTANTIATE_TEST_SUITE_P(Curves, SplineYTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SplineYFreeEndTest, TwoFreeEndsGiveTheStraightLine) {
  const std::array<Single, 3> xs{0, 10, 30}, ys{0, 2, 12};
  EXPECT_NEAR(SPLINE_Y(15, 2, xs, ys, 0, 0, 1, 1), 4.5f, 1e-5);
}

// A rocker from the flat zero-lift point up through the nose to the bow must
// rise steadily, without a dip behind the nose or a bump before the bow.
TEST(SplineYRockerTest, RockerRisesMonotonically) {
  const std::array<Single, 4> xs{0, 120, 200, 240}, ys{0, 0, 6, 14};
  for (const Integer endFlag : {Integer{0}, Integer{-1}}) {
    Single previous = -1;
    for (Single x = 120; x <= 240; x += 0.5f) {
      const Single y = SPLINE_Y(x, 3, xs, ys, -1, endFlag, 0, 0.35f);
      EXPECT_GE(y, previous) << "x " << x << " end flag " << endFlag;
      previous = y;
    }
  }
}

TEST(SplineYInvalidTest, GivesZeroForUnusableInput) {
  const std::array<Single, 4> xs{0, 10, 10, 20}, ys{0, 1, 2, 3};
  EXPECT_EQ(SPLINE_Y(12, 3, xs, ys, -1, -1, 0, 0), 0);  // repeated x
  EXPECT_EQ(SPLINE_Y(5, 1, xs, ys, -1, -1, 0, 0), 0);   // one point
  EXPECT_EQ(SPLINE_Y(5, 4, xs, ys, -1, -1, 0, 0), 0);   // arrays too short
}

}  // namespace
}  // namespace kor::board
