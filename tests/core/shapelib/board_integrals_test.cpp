#include "core/shapelib/board_integrals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/shapelib/rocker_scan.h"
#include "core/shapelib/shape_library.h"
#include "core/shapelib/volume_library.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

TEST(Volume, ConvergesAsTheSampleCountDoubles) {
  for (auto record : {testing::shortboard(), testing::boxBoard()}) {
    record.HasWingers = board::kTrue;  // a corner in the outline too
    record.BezierKnot[1] = {18.0f, 0.8f * record.PlanWidth[1]};
    const BoardShape shape(record);
    for (const int n : {60, 150, 300}) {
      const double v = quickVolume(shape, n);
      const double v2 = quickVolume(shape, 2 * n);
      EXPECT_LT(std::abs(v2 - v) / v2, 2e-4) << n << " samples";
    }
  }
}

TEST(Volume, BoxIsLengthTimesWidthTimesThickness) {
  auto record = testing::boxBoard();
  EXPECT_NEAR(QuickVolume(record), 60.0f, 0.005f * 60.0f);
  EXPECT_NEAR(StringVol(record), 0.5f * 6.0f * 200.0f / 1000.0f, 1e-4f);
  // Deck part: top and upper half of each side; bottom part likewise.
  std::vector<float> xs(50), total(50), deck(50), planing(50);
  std::array<float, 3> areas{};
  SurfArea(record, 0.0f, 200.0f, xs, total, deck, planing, 49, areas);
  EXPECT_NEAR(areas[1], 2 * (25 + 3) * 200 * 1e-4, 1e-4);
  EXPECT_NEAR(areas[2], 2 * (25 + 3) * 200 * 1e-4, 1e-4);
  EXPECT_NEAR(areas[0], areas[1] + areas[2], 1e-5);
  EXPECT_FLOAT_EQ(xs[0], 0.0f);
  EXPECT_FLOAT_EQ(xs[49], 200.0f);
  EXPECT_NEAR(total[20], 112.0f, 1e-3f);
}

TEST(Volume, ChartTableSamplesTheSectionsAndAgreesWithTheQuickVolume) {
  auto record = testing::shortboard();
  std::vector<float> xs(151), vols(151);
  const float total = Volume(record, xs, vols, 149);
  EXPECT_FLOAT_EQ(total, QuickVolume(record));
  const BoardShape shape(record);
  EXPECT_FLOAT_EQ(xs[0], 0.0f);
  EXPECT_FLOAT_EQ(xs[149], record.FoilPosition[5]);
  EXPECT_FLOAT_EQ(vols[75], static_cast<float>(shape.sectionArea(xs[75])));
  EXPECT_EQ(vols[150], 0.0f);  // beyond the last index asked for
  // The table integrates to the total too.
  double trapezoid = 0.0;
  for (int i = 1; i < 150; ++i) trapezoid += 0.5 * (vols[i] + vols[i - 1]) * (xs[i] - xs[i - 1]);
  EXPECT_NEAR(trapezoid / 1000.0, total, 0.005 * total);
}

TEST(SurfaceArea, StretchesAddUpToTheWholeBoard) {
  const BoardShape shape(testing::shortboard());
  const double length = shape.foilLength();
  const SurfaceAreas whole = surfaceAreas(shape, 0.0, length, 300);
  const SurfaceAreas back = surfaceAreas(shape, 0.0, 70.0, 300);
  const SurfaceAreas front = surfaceAreas(shape, 70.0, length, 300);
  EXPECT_NEAR(back.total + front.total, whole.total, 1e-4 * whole.total);
  EXPECT_NEAR(back.planing + front.planing, whole.planing, 1e-4 * whole.planing);
  // The bottom is at least the plan area and the deck covers the rails too.
  double plan = 0.0;
  for (double x = 0.05; x < length; x += 0.1) plan += 2.0 * shape.halfWidth(x) * 0.1;
  EXPECT_GT(whole.planing, plan * 1e-4);
  EXPECT_LT(whole.planing, 1.2 * plan * 1e-4);
  // Reversed limits mean the same stretch.
  EXPECT_DOUBLE_EQ(surfaceAreas(shape, 70.0, 0.0, 300).deck, back.deck);
}

TEST(SurfaceArea, SidesOfAWideningTailStretchWithItsPlanAngle) {
  // A box whose tail runs straight from the stern width to the tail width (a
  // stern curve of roundness 1 is a line): over the stern-to-tail stretch its
  // flat deck and bottom are trapezoids, its square sides are slanted by the
  // half-width's slope k and stretch by sqrt(1 + k²).
  struct Case {
    float sternWidth, tailWidth;
  };
  for (const Case c : {Case{20.0f, 50.0f}, Case{50.0f, 50.0f}, Case{64.0f, 50.0f}}) {
    SCOPED_TRACE(c.sternWidth);
    auto record = testing::boxBoard();
    record.PlanWidth[0] = c.sternWidth;
    record.PlanWidth[1] = c.tailWidth;
    const BoardShape shape(record);
    const double tail = record.PlanPosition[1], thickness = 6.0;
    const double k = 0.5 * (c.tailWidth - c.sternWidth) / tail;
    const double flat = 0.5 * (c.sternWidth + c.tailWidth) * tail;  // deck, and bottom
    const double sides = 2.0 * thickness * tail * std::sqrt(1.0 + k * k);
    const SurfaceAreas areas = surfaceAreas(shape, 0.0, tail);
    EXPECT_NEAR(areas.deck * 1e4, flat + 0.5 * sides, 1e-5 * (flat + sides));
    EXPECT_NEAR(areas.planing * 1e4, flat + 0.5 * sides, 1e-5 * (flat + sides));
    // The chart's table gives the same surface per cm.
    const double x = 0.5 * tail;
    const SectionSurface perCm = sectionSurface(shape, x);
    EXPECT_NEAR(perCm.deck, 2.0 * shape.halfWidth(x) + thickness * std::sqrt(1.0 + k * k), 1e-6);
  }
}

TEST(SurfaceArea, ConvergesOnARoundTailAndTheOnePassIntegralsAgree) {
  // A roundness above 1 leaves the stern with an infinite plan slope: the
  // rail band's stretch has no bound there, and plain sampling converged to
  // 0.01-0.04 % only at ten times the samples.
  for (const float roundness : {1.0f, 2.0f, 5.0f}) {
    SCOPED_TRACE(roundness);
    auto record = testing::shortboard();
    record.TailRoundness = roundness;
    record.PlanWidth[0] = 10.0f;
    const BoardShape shape(record);
    const double area = surfaceAreas(shape, shape.stern(), shape.foilLength()).total;
    const double fine = surfaceAreas(shape, shape.stern(), shape.foilLength(), 6000).total;
    EXPECT_NEAR(area, fine, 5e-5 * fine);
    const SurfaceAreas once = boardIntegrals(shape, 0.5).areas;
    EXPECT_NEAR(once.total, area, 1e-9 * area);
    EXPECT_NEAR(once.planing, surfaceAreas(shape, shape.stern(), shape.foilLength()).planing,
                1e-9 * area);
  }
}

TEST(Get2DCoord, OnAFlatRockerIsTheDistanceItself) {
  auto record = testing::boxBoard();
  const float length = record.FoilPosition[5];
  std::vector<float> table(static_cast<std::size_t>(10 * length + 10) + 1);
  // The length over the rocker: the whole board, though callers pass L - 0.1.
  EXPECT_NEAR(Get2DCoord(record, table, length - 0.1f), length, 1e-3f);
  EXPECT_NEAR(Get2DCoord(record, table, length), length, 1e-3f);
  EXPECT_NEAR(Get2DCoord(record, table, 50.0f), 50.0f, 1e-3f);
  for (std::size_t i = 0; i < table.size(); i += 97) EXPECT_NEAR(table[i], i / 10.0f, 1e-3f);
}

TEST(Get2DCoord, AlongARockerIsLongerAndMapsThePlanIn2DScaleMode) {
  auto record = testing::shortboard();
  const float length = record.FoilPosition[5];
  std::vector<float> table(static_cast<std::size_t>(10 * length + 10) + 1);
  const float along = Get2DCoord(record, table, length - 0.1f);
  EXPECT_GT(along, length);
  // It runs to the bow: longer than the table's last step inside the board.
  EXPECT_GT(along, table[static_cast<std::size_t>(std::lround((length - 0.1f) * 10))]);
  EXPECT_LT(along, length * 1.02f);
  for (std::size_t i = 1; i < table.size(); ++i) EXPECT_GE(table[i] - table[i - 1], 0.0999f);

  // In 2D scale mode the outline is laid along the rocker line.
  record.ScaleMode3D = board::kFalse;
  record.PlanPosition[4] = along;
  placeKnots(record);
  const BoardShape shape(record);
  for (const float x : {10.0f, 60.0f, 120.0f, 170.0f}) {
    const auto i = static_cast<std::size_t>(std::lround(x * 10));
    EXPECT_NEAR(shape.planPosition(x), table[i], 1e-3);
    EXPECT_DOUBLE_EQ(shape.halfWidth(x), shape.planHalfWidth(shape.planPosition(x)));
  }
}

TEST(ScanRocker, FindsTheLiftTheRockerCrosses) {
  auto record = testing::shortboard();
  // Forward the rocker reaches the nose lift at the nose station; behind the
  // mid it reaches the tail lift at the tail station.
  EXPECT_NEAR(ScanRocker(record, 4.5f, board::kTrue, 0.3f), record.FoilPosition[4], 1e-3);
  EXPECT_NEAR(ScanRocker(record, 1.3f, board::kFalse, 0.3f), record.FoilPosition[1], 1e-3);
  const float x = ScanRocker(record, 2.0f, board::kTrue, 0.3f);
  EXPECT_NEAR(ROCKERFUNC(record, x, 0), 2.0f, 1e-4f);
  EXPECT_EQ(ScanRocker(record, 20.0f, board::kTrue, 0.3f), -1.0f);
  EXPECT_EQ(ScanRocker(record, 5.0f, board::kFalse, 0.3f), -1.0f);

  const BoardShape shape(record);
  const auto scan = scanRocker(shape, 2.0, true, 0.3);
  ASSERT_TRUE(scan.ok());
  EXPECT_EQ(scan->start, record.FoilPosition[2]);
  EXPECT_EQ(scan->steps, static_cast<int>(std::ceil((scan->x - scan->start) / 0.3)));
}

}  // namespace
}  // namespace kor::shapelib
