/*
 * Checks how a board's knots are derived from its stations and how the handles are kept in step
 * with them. RebuildKnots is given the nose and bow positions from before a change and shifts
 * their handles by the difference; passing the present positions means no shift. The winger panel
 * may be null, which leaves the winger knots as they are. An optional KnotRebuild adds a
 * constraint on handles or puts them back by stored ratios.
 */
#include "core/designer/rebuild_knots.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using board::BoardRecord;
using board::CurvePoint;
using testing::waveBoard;

constexpr auto kMetric = units::DisplayUnits::Metric;

TEST(RebuildKnotsTest, KnotsEqualTheStations) {
  BoardRecord b = waveBoard();
  b.PlanPosition[2] = 120;
  b.PlanWidth[2] = 55;
  b.FoilPosition[3] = 160;
  b.FoilLift[3] = 3;
  b.FoilThickness[3] = 6;
  RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr, kMetric);
  // Knots 0 to 11 belong to the outline, 12 to 21 to the deck and 22 to 31 to the rocker. An inner
  // station has two equal knots, one ending a segment and one starting the next, so the mid is
  // both 7 and 8.
  EXPECT_EQ(b.BezierKnot[7], (CurvePoint{120, 55}));
  EXPECT_EQ(b.BezierKnot[8], (CurvePoint{120, 55}));
  EXPECT_EQ(b.BezierKnot[17], (CurvePoint{160, 9}));  // deck: lift + thickness
  EXPECT_EQ(b.BezierKnot[18], (CurvePoint{160, 9}));
  EXPECT_EQ(b.BezierKnot[27], (CurvePoint{160, 3}));  // rocker: lift
  EXPECT_EQ(b.BezierKnot[28], (CurvePoint{160, 3}));
  EXPECT_EQ(b.BezierKnot[0], (CurvePoint{b.PlanPosition[0], b.PlanWidth[0]}));
  EXPECT_EQ(b.BezierKnot[11], (CurvePoint{b.PlanPosition[4], b.PlanWidth[4]}));
  EXPECT_EQ(b.BezierKnot[21].X, b.FoilPosition[5]);
  EXPECT_EQ(b.BezierKnot[31], (CurvePoint{b.FoilPosition[5], b.FoilLift[5]}));
}

TEST(RebuildKnotsTest, ConstrainsThePlacedStationHandles) {
  BoardRecord b = waveBoard();
  // A handle at y 0 counts as never placed and is passed over. Lifting such handles to y 1 makes
  // the expected list depend on the index alone; handle 14 is then cleared on purpose to show the
  // skip.
  for (auto& h : b.BezierHandle) {
    if (h.Y == 0) h = {50, 1};
  }
  b.BezierHandle[14] = {0, 0};  // never placed
  std::vector<int> constrained;
  KnotRebuild rebuild;
  rebuild.constrainHandle = [&](float x, int index, BoardRecord& board) {
    // The callback gets the handle's x as it stands on the board, together with the index and the
    // board it may change.
    EXPECT_EQ(x, board.BezierHandle[static_cast<std::size_t>(index)].X);
    constrained.push_back(index);
    board.BezierHandle[static_cast<std::size_t>(index)].Y += 1;
  };
  const BoardRecord before = b;
  RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr, kMetric, rebuild);
  // Left out are the curve ends 0, 11, 12, 21, 22 and 31, the winger handles 1 to 4, and 14, which
  // was never placed.
  EXPECT_EQ(constrained, (std::vector<int>{5,  6,  7,  8,  9,  10, 13, 15, 16, 17, 18,
                                           19, 20, 23, 24, 25, 26, 27, 28, 29, 30}));
  EXPECT_EQ(b.BezierHandle[8].Y, before.BezierHandle[8].Y + 1);  // written by the constraint
  EXPECT_EQ(b.BezierHandle[14], (board::CurvePoint{0, 0}));
}

// A handle at y 0 was never placed and sits on its knot.
TEST(RebuildKnotsTest, UnsetHandlesTakeTheirKnots) {
  BoardRecord b = waveBoard();
  for (int i : {0, 5, 10, 12, 13, 20, 21, 30, 31, 22}) {
    b.BezierHandle[static_cast<std::size_t>(i)] = {77, 0};
  }
  RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr, kMetric);
  for (int i : {0, 5, 10, 13, 20, 21, 30, 31}) {
    EXPECT_EQ(b.BezierHandle[static_cast<std::size_t>(i)],
              b.BezierKnot[static_cast<std::size_t>(i)])
        << i;
  }
  // The deck's stern handle is compared with the stations: x 0 and a height of lift plus
  // thickness.
  EXPECT_EQ(b.BezierHandle[12], (CurvePoint{0, b.FoilLift[0] + b.FoilThickness[0]}));
  EXPECT_EQ(b.BezierHandle[22], (CurvePoint{77, 0}));  // the rocker's stern handle is left
}

TEST(RebuildKnotsTest, NegativeEndWidthLeavesTheHandleAtZeroHeight) {
  BoardRecord b = waveBoard();
  // Copying the knot as it stands would give the handle a y of -2. It takes the knot's x, but its
  // height stops at 0.
  b.PlanWidth[0] = -2;
  b.BezierHandle[0] = {5, 0};
  RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr, kMetric);
  EXPECT_EQ(b.BezierHandle[0], (CurvePoint{b.PlanPosition[0], 0}));
}

TEST(RebuildKnotsTest, NoseAndBowHandlesFollowTheirStations) {
  BoardRecord b = waveBoard();
  const BoardRecord before = b;
  b.PlanPosition[3] += 4;
  b.PlanPosition[4] += 10;
  // The old positions go in, so the nose handle moves by 4 and the bow handle by 10. Passing the
  // new ones would leave both behind.
  RebuildKnots(b, before.PlanPosition[3], before.PlanPosition[4], nullptr, kMetric);
  EXPECT_FLOAT_EQ(b.BezierHandle[10].X, before.BezierHandle[10].X + 4);
  EXPECT_FLOAT_EQ(b.BezierHandle[11].X, before.BezierHandle[11].X + 10);
  // Moved first, then constrained: the nose handle stays on the nose tangent,
  // so another rebuild leaves it where it is.
  const board::CurvePoint nose = b.BezierHandle[10];
  RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr, kMetric);
  EXPECT_EQ(b.BezierHandle[10], nose);
}

TEST(RebuildKnotsTest, ResetHandlesKeepTheirOffsetRatios) {
  BoardRecord b = waveBoard();
  KnotRebuild rebuild;
  rebuild.resetHandles = true;
  rebuild.offsets.fill(0);
  // An offset is a signed share of the foil length, measured from the handle's own knot. 0.1 puts
  // handle 8 a tenth of the length ahead of the mid, -0.02 puts handle 11 behind the bow, and 0
  // leaves x on the knot.
  rebuild.offsets[8] = 0.1f;
  rebuild.offsets[11] = -0.02f;
  const BoardRecord before = b;
  b.PlanPosition[4] += 10;
  RebuildKnots(b, before.PlanPosition[3], before.PlanPosition[4], nullptr, kMetric, rebuild);
  const float foilLength = b.FoilPosition[5];
  EXPECT_FLOAT_EQ(b.BezierHandle[8].X, b.BezierKnot[8].X + 0.1f * foilLength);
  EXPECT_FLOAT_EQ(b.BezierHandle[11].X, b.BezierKnot[11].X - 0.02f * foilLength);
  EXPECT_EQ(b.BezierHandle[9].X, b.BezierKnot[9].X);
}

TEST(RebuildKnotsTest, WingerBoxesGiveTheWingerKnots) {
  BoardRecord b = testing::waveBoardWithWingers(2);
  WingersPanel panel;
  // The boxes hold width then position for each winger, so 30cm and 18cm become the knot {18, 30}.
  panel.wing[0].edit("30cm");
  panel.wing[1].edit("18cm");
  panel.wing[2].edit("35cm");
  panel.wing[3].edit("26cm");
  EXPECT_TRUE(RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], &panel, kMetric).empty());
  EXPECT_EQ(b.BezierKnot[1], (CurvePoint{18, 30}));
  EXPECT_EQ(b.BezierKnot[2], (CurvePoint{18, 30}));
  EXPECT_EQ(b.BezierKnot[3], (CurvePoint{26, 35}));
  EXPECT_EQ(b.BezierKnot[4], (CurvePoint{26, 35}));

  // Skipped wingers (a drag) leave the knots alone.
  b.BezierKnot[1] = {19, 29};
  RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr, kMetric);
  EXPECT_EQ(b.BezierKnot[1], (CurvePoint{19, 29}));
}

}  // namespace
}  // namespace kor::designer
