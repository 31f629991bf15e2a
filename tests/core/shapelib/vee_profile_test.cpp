#include "core/shapelib/vee_profile.h"

#include <gtest/gtest.h>

namespace kor::shapelib {
namespace {

struct VeeCase {
  int smoothing;
  double x;
  double degrees;
};

class VeeShape : public ::testing::TestWithParam<VeeCase> {};

// V from 20 cm, 10 degrees at 60 cm, ending at 120 cm.
TEST_P(VeeShape, FollowsItsSmoothingKind) {
  const auto& c = GetParam();
  const VeeProfile vee(20.0, 60.0, 120.0, 10.0, c.smoothing);
  EXPECT_NEAR(vee.angleDegrees(c.x), c.degrees, 1e-12) << c.smoothing << " at " << c.x;
}

INSTANTIATE_TEST_SUITE_P(Kinds, VeeShape,
                         ::testing::Values(
                             // Outside the V and at its maximum, every kind agrees.
                             VeeCase{0, 10.0, 0.0}, VeeCase{1, 20.0, 0.0}, VeeCase{2, 60.0, 10.0},
                             VeeCase{0, 120.0, 0.0}, VeeCase{2, 130.0, 0.0},
                             // A quarter of the way up and three quarters of the way down.
                             VeeCase{0, 30.0, 2.5}, VeeCase{1, 30.0, 4.375},
                             VeeCase{2, 30.0, 1.5625}, VeeCase{0, 105.0, 2.5},
                             VeeCase{1, 105.0, 4.375}, VeeCase{2, 105.0, 1.5625},
                             // Converted older boards (-1) and unknown kinds read as smoothed.
                             VeeCase{-1, 30.0, 1.5625}, VeeCase{7, 30.0, 1.5625}));

TEST(VeeProfile, StartAtTheMaximumStartsAtFullAngle) {
  const VeeProfile vee(60.0, 60.0, 120.0, 8.0, 2);
  EXPECT_EQ(vee.angleDegrees(59.9), 0.0);
  EXPECT_EQ(vee.angleDegrees(60.0), 8.0);
  EXPECT_GT(vee.angleDegrees(61.0), 7.9);
}

TEST(VeeProfile, PositionsOutOfOrderStayFinite) {
  const VeeProfile vee(100.0, 60.0, 20.0, 10.0, 0);
  for (double x = 0.0; x <= 130.0; x += 5.0) {
    EXPECT_GE(vee.angleDegrees(x), 0.0);
    EXPECT_LE(vee.angleDegrees(x), 10.0);
  }
}

}  // namespace
}  // namespace kor::shapelib
