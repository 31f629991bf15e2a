#include "core/rails/rail_sliders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kor::rails {
namespace {

RailSliders moved(RailSliders s, int k, int value) {
  s[static_cast<std::size_t>(k)] = value;
  keepSliderOrder(s, k);
  return s;
}

TEST(RailSliders, DeckFlatPushesDomeDeckAndIsStoredJustBelowIt) {
  board::RailShape rail;
  rail.A = {0.2f, 0.4f, 0.5f, 0.7f};
  rail.B = {0.6f, 0.7f, 0.3f, 0.1f};
  const RailSliders s = moved(slidersFromRail(rail), kDeckFlat, 600);
  EXPECT_EQ(s[kDomeDeck], 600);
  const board::RailShape out = railFromSliders(s);
  EXPECT_FLOAT_EQ(out.A[1], 0.6f);
  EXPECT_FLOAT_EQ(out.A[0], 0.6f - 0.01f);
}

TEST(RailSliders, OrderingsMoveThePartner) {
  // Deck Flat, Rail Tuck, Rail Depth, Rail Height, Dome Deck, Thick Rail, Tuck Hardness, Tuck Curve
  const RailSliders start = {200, 600, 500, 300, 400, 700, 700, 100};
  struct Case {
    int slider, value;
    RailSliders expected;
  };
  const Case cases[] = {
      {kRailTuck, 800, {200, 800, 500, 300, 400, 700, 800, 100}},      // pushes Tuck Hardness
      {kRailDepth, 800, {200, 600, 800, 300, 400, 800, 700, 100}},     // pushes Thick Rail
      {kRailDepth, 200, {200, 600, 200, 200, 400, 700, 700, 100}},     // lowers Rail Height
      {kThickRail, 400, {200, 600, 500, 300, 400, 500, 700, 100}},     // held at Rail Depth
      {kRailHeight, 600, {200, 600, 600, 600, 400, 700, 700, 100}},    // raises Rail Depth
      {kTuckCurve, 450, {200, 600, 500, 300, 400, 700, 700, 300}},     // held at Rail Height
      {kDomeDeck, 100, {200, 600, 500, 300, 200, 700, 700, 100}},      // held at Deck Flat
      {kTuckHardness, 100, {200, 600, 500, 300, 400, 700, 600, 100}},  // held at Rail Tuck
  };
  for (const Case& c : cases) {
    EXPECT_EQ(moved(start, c.slider, c.value), c.expected) << "slider " << c.slider;
  }
}

TEST(RailSliders, NudgedValuesNeverGoBelowZero) {
  const board::RailShape out = railFromSliders({0, 0, 0, 0, 0, 0, 0, 0});
  for (const float v : out.A) EXPECT_GE(v, 0.0f);
  for (const float v : out.B) EXPECT_GE(v, 0.0f);
}

TEST(RailSliders, SlidersShowThousandthsWithinTheirRange) {
  board::RailShape rail;
  rail.A = {0.2346f, -0.5f, 1.5f, std::numeric_limits<float>::quiet_NaN()};
  rail.B = {0.0f, 1.0f, 0.5f, 0.001f};
  const RailSliders s = slidersFromRail(rail);
  EXPECT_EQ(s, (RailSliders{235, 0, 1000, 500, 0, 0, 1000, 1}));
}

}  // namespace
}  // namespace kor::rails
