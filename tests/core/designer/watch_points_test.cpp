#include "core/designer/watch_points.h"

#include <gtest/gtest.h>

#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/shape_library.h"
#include "core/units/length_parse.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

constexpr std::string_view kApp = settings::kDesignerApplication;
constexpr std::string_view kSection = settings::sections::kWatchWindow;

TEST(WatchPointsTest, ValuesAreTheEnginesAtThePointsStations) {
  for (board::BoardRecord board : {testing::shortboard(), testing::waveBoard()}) {
    const float length = board.FoilPosition[board::kFoilBow];
    const BoardProbe probe = shapeLibraryProbe(board);
    for (const WatchPoint point : {WatchPoint{30.48f, false}, WatchPoint{30.0f, true},
                                   WatchPoint{length / 2, false}, WatchPoint{0, true}}) {
      const float x = point.fromBow ? length - point.distance : point.distance;
      const WatchValues values = watchValues(point, board, probe);
      EXPECT_FLOAT_EQ(values.position, x);
      ASSERT_TRUE(values.width && values.thickness && values.lift);
      board::BoardRecord engine = board;
      const float lift = shapelib::ROCKERFUNC(engine, x, 0);
      // The width at the board's x, where the thickness and lift are taken
      // (in 2D scale mode the outline's own positions run along the rocker).
      EXPECT_FLOAT_EQ(*values.width, 2 * shapelib::BoardShape(engine).halfWidth(x));
      EXPECT_FLOAT_EQ(*values.lift, lift);
      EXPECT_FLOAT_EQ(*values.thickness, shapelib::DECKFUNC(engine, x) - lift);
    }
  }
}

// In 2D scale mode the plan is as long as the rocker line, not the foil: the
// width at a watch point is the board's at that foil position, as the
// command line's eval gives it, not the plan's at the same number.
TEST(WatchPointsTest, WidthFollowsTheFoilPositionInTwoDimensionalScaleMode) {
  board::BoardRecord board = testing::shortboard();
  board.ScaleMode3D = board::kFalse;
  board.PlanPosition[board::kPlanBow] = board.FoilPosition[board::kFoilBow] * 1.03f;
  const shapelib::BoardShape shape(board);
  const float tail = static_cast<float>(shape.foilStation(1));
  const BoardProbe probe = shapeLibraryProbe(board);
  const WatchValues values = watchValues(WatchPoint{tail, false}, board, probe);
  ASSERT_TRUE(values.width);
  EXPECT_NEAR(*values.width, 2 * shape.halfWidth(tail), 1e-4);
  EXPECT_GT(std::abs(*values.width - 2 * shape.planHalfWidth(tail)), 0.01);
}

TEST(WatchPointsTest, RowShowsTheDistanceAsEnteredAndErrorWhereACallFailed) {
  board::BoardRecord board = testing::boxBoard();
  board.FoilPosition[board::kFoilBow] = 200;
  shapelib::BoardMeasures measures;
  measures.width = 50;
  measures.deck = 9;
  measures.rocker = 2.5;
  measures.thickness = 6.5;
  const auto probeOf = [](shapelib::BoardMeasures m) -> BoardProbe {
    return [m](float) { return m; };
  };
  const WatchPoint point{30, true};
  const WatchValues values = watchValues(point, board, probeOf(measures));
  EXPECT_FLOAT_EQ(values.position, 170);
  EXPECT_EQ(watchRow(point, values, units::DisplayUnits::Metric),
            (WatchRow{"<< 30.00cm", "50.00cm", "6.50cm", "2.50cm"}));

  // A rocker that is not a number spoils the thickness and the lift, not the
  // width.
  shapelib::BoardMeasures noRocker = measures;
  noRocker.rocker = std::nan("");
  noRocker.thickness = noRocker.deck - noRocker.rocker;
  EXPECT_EQ(
      watchRow(point, watchValues(point, board, probeOf(noRocker)), units::DisplayUnits::Metric),
      (WatchRow{"<< 30.00cm", "50.00cm", "Error", "Error"}));
  shapelib::BoardMeasures noWidth = measures;
  noWidth.width = std::nan("");
  EXPECT_EQ(watchRow(WatchPoint{12 * 2.54f, false}, watchValues(point, board, probeOf(noWidth)),
                     units::DisplayUnits::Imperial)
                .width,
            "Error");
  EXPECT_EQ(watchRow(WatchPoint{12 * 2.54f, false}, values, units::DisplayUnits::Imperial).label,
            ">> 12.000in");
}

TEST(WatchPointsTest, PointsSurviveTheStoreNumberedFromOne) {
  settings::MemorySettingsStore store;
  const std::vector<WatchPoint> three = {{10, false}, {20, true}, {30.5f, false}};
  ASSERT_TRUE(saveWatchPoints(store, three));
  EXPECT_EQ(loadWatchPoints(store), three);
  EXPECT_EQ(store.get(kApp, kSection, "2:From Nose", ""), "1");

  // After a removal the rest close up as 1..n; the old third point's keys
  // stay but are not read.
  const std::vector<WatchPoint> two = {three[0], three[2]};
  ASSERT_TRUE(saveWatchPoints(store, two));
  EXPECT_EQ(loadWatchPoints(store), two);
  EXPECT_EQ(store.get(kApp, kSection, "3:Position", ""), "30.5");
}

TEST(WatchPointsTest, StoredCountIsCappedAndFlagsHeldToTheirRange) {
  settings::MemorySettingsStore store;
  // A huge count must not make the loader build a list of that size, and a negative one reads as
  // no points.
  ASSERT_TRUE(store.set(kApp, kSection, "Number of Watch Positions", "2000000000"));
  EXPECT_EQ(loadWatchPoints(store).size(), static_cast<std::size_t>(kMaxWatchPoints));
  ASSERT_TRUE(store.set(kApp, kSection, "Number of Watch Positions", "-3"));
  EXPECT_TRUE(loadWatchPoints(store).empty());

  ASSERT_TRUE(store.set(kApp, kSection, "Number of Watch Positions", "3"));
  // Flags are held to 0 and 1: -1 becomes 0, from the stern, and 7 becomes 1, from the bow. A
  // position that is no number gives a distance of 0.
  ASSERT_TRUE(store.set(kApp, kSection, "1:From Nose", "-1"));
  ASSERT_TRUE(store.set(kApp, kSection, "2:From Nose", "7"));
  ASSERT_TRUE(store.set(kApp, kSection, "3:Position", "not a number"));
  const auto points = loadWatchPoints(store);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_FALSE(points[0].fromBow);
  EXPECT_TRUE(points[1].fromBow);
  EXPECT_EQ(points[2], (WatchPoint{0, false}));
}

TEST(WatchPointsTest, ATypedDistanceIsReadOrRefusedWithTheParsersMessage) {
  const auto inches = readWatchPoint("12in", true);
  ASSERT_TRUE(inches);
  // The unit typed in the text decides, and the distance is kept in centimetres: 12 * 2.54 =
  // 30.48.
  EXPECT_FLOAT_EQ(inches->distance, 30.48f);
  EXPECT_TRUE(inches->fromBow);

  const auto bad = readWatchPoint("twelve", false);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), units::ParseLength("twelve", units::ParseContext::Short).error());
}

// Each axis is tested on its own and the limit itself is outside: 2.9 pixels off on both axes is a
// hit, although that is 4.1 pixels away in a straight line, while 3 pixels off on one axis is a
// miss.
TEST(WatchPointsTest, MarkerIsHitWithinThreePixelsOfItsCentre) {
  ViewScale scale;
  scale.xScale = 4;
  scale.marginX = 5;
  scale.originY = -100;  // the centre line at pixel row 100
  // The station 50 cm from the tail sits at pixel (205, 100).
  struct Case {
    double px, py;
    bool hit;
  } cases[] = {{205, 100, true},    {207.9, 102.9, true}, {208, 100, false},
               {202.1, 97.1, true}, {205, 97, false},     {205, 103, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(watchMarkerHit(c.px, c.py, 50, scale), c.hit) << c.px << ", " << c.py;
  }
}

}  // namespace
}  // namespace kor::designer
