/*
 * Checks the number of sample offsets per level, and that they are distinct, stay within one pixel
 * and average to zero.
 */
#include "core/view3d/jitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kor::view3d {
namespace {

TEST(Jitter, EachLevelSpreadsItsSamplesAroundThePixelCentre) {
  for (int level = -1; level <= 7; ++level) {
    const auto offsets = jitterOffsets(level);
    // Levels outside 1 to 5 are clamped first, which keeps the table index in range.
    const int expected = level <= 0 ? 2 : level >= 6 ? 66 : std::array{2, 3, 4, 8, 15, 24}[level];
    ASSERT_EQ(static_cast<int>(offsets.size()), expected) << level;
    double sx = 0, sy = 0;
    std::set<std::pair<float, float>> distinct(offsets.begin(), offsets.end());
    EXPECT_EQ(distinct.size(), offsets.size());
    for (const auto& [x, y] : offsets) {
      EXPECT_LT(std::fabs(x), 1.0f);
      EXPECT_LT(std::fabs(y), 1.0f);
      sx += x;
      sy += y;
    }
    EXPECT_NEAR(sx, 0.0, 1e-5);
    EXPECT_NEAR(sy, 0.0, 1e-5);
  }
}

}  // namespace
}  // namespace kor::view3d
