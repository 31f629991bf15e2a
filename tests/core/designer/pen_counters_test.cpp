/*
 * Checks that successive versions of a curve are told apart by pen style. The style comes from a
 * counter that the call itself advances, and outline, deck and rocker have one counter each. A
 * test therefore starts from its own PenCounters, since the order of calls decides the result.
 */
#include "core/designer/pen_counters.h"

#include <gtest/gtest.h>

namespace kor::designer {
namespace {

using canvas::PenStyle;

TEST(PenCountersTest, SuccessiveVersionsCycleThroughFiveStyles) {
  PenCounters counters;
  const PenStyle expected[] = {PenStyle::Solid,   PenStyle::Dash,       PenStyle::Dot,
                               PenStyle::DashDot, PenStyle::DashDotDot, PenStyle::Solid};
  for (PenStyle style : expected) EXPECT_EQ(nextPenStyle(counters.outline, true), style);
}

TEST(PenCountersTest, CurvesCountIndependently) {
  PenCounters counters;
  nextPenStyle(counters.outline, true);
  nextPenStyle(counters.outline, true);
  nextPenStyle(counters.deck, true);
  EXPECT_EQ(nextPenStyle(counters.rocker, true), PenStyle::Solid);
  EXPECT_EQ(nextPenStyle(counters.deck, true), PenStyle::Dash);
  EXPECT_EQ(nextPenStyle(counters.outline, true), PenStyle::Dot);
}

TEST(PenCountersTest, PlainLinesAreSolidAndLeaveTheCounter) {
  // Starting at 3 shows that the counter is a zero-based place in the cycle: the next counted line
  // gets DashDot, the fourth style.
  PenCounters counters{3, 0, 0};
  EXPECT_EQ(nextPenStyle(counters.outline, false), PenStyle::Solid);
  EXPECT_EQ(counters.outline, 3);
  EXPECT_EQ(nextPenStyle(counters.outline, true), PenStyle::DashDot);
}

}  // namespace
}  // namespace kor::designer
