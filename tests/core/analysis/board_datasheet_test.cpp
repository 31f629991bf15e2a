#include "core/analysis/board_datasheet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/test_boards.h"

namespace kor::analysis {
namespace {

// A 200 x 50 x 6 cm box with square rails, flat rocker and a 0.5 cm stringer:
// every figure has a closed form.
TEST(BoardDatasheet, BoxBoardMatchesItsClosedForm) {
  const board::BoardRecord box = testing::boxBoard();
  const BoardDatasheet s = boardDatasheet(box);
  EXPECT_NEAR(s.volume, 60.0, 0.005 * 60.0);
  EXPECT_NEAR(s.planArea, 2.0 * 0.5, 1e-4);
  // Each of deck and bottom: the flat face and half of each side.
  EXPECT_NEAR(s.deckArea, 2 * (25 + 3) * 200 * 1e-4, 1e-4);
  EXPECT_NEAR(s.bottomArea, 2 * (25 + 3) * 200 * 1e-4, 1e-4);
  EXPECT_NEAR(s.stringerVolume, 0.5 * 6 * 200 / 1000.0, 1e-4);
  EXPECT_NEAR(s.centreOfVolume, 100.0, 0.01);
  EXPECT_NEAR(s.rockerLength, 200.0, 1e-3);
  EXPECT_NEAR(s.widest.width, 50.0, 1e-3);
  EXPECT_NEAR(s.thickest.thickness, 6.0, 1e-3);
  const double at[kStationCount] = {30.48, 60.96, 200 - 30.48, 200 - 60.96};
  for (std::size_t k = 0; k < s.stations.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(s.stations[k].position, at[k], 1e-9);
    EXPECT_NEAR(s.stations[k].width, 50.0, 1e-3);
    EXPECT_NEAR(s.stations[k].thickness, 6.0, 1e-3);
    EXPECT_NEAR(s.stations[k].rocker, 0.0, 1e-3);
  }
  EXPECT_EQ(s.stations[0].from, StationFigures::From::Tail);
  EXPECT_EQ(s.stations[3].from, StationFigures::From::Nose);
  EXPECT_NEAR(s.stations[3].distance, 2 * kOneFoot, 1e-12);
}

// The figures that move along a shaped board: the centre of volume lies
// behind the wide point of a board whose nose is thin, the stations follow
// the outline, and the rocker rises towards both ends.
TEST(BoardDatasheet, ShortboardFiguresFollowTheShape) {
  const board::BoardRecord r = testing::shortboard();
  const shapelib::BoardShape shape(r);
  const BoardDatasheet s = boardDatasheet(shape, r);
  EXPECT_GT(s.centreOfVolume, 0.35 * r.FoilPosition[5]);
  EXPECT_LT(s.centreOfVolume, 0.55 * r.FoilPosition[5]);
  // The widest point is the mid station's width, where the outline is level.
  EXPECT_NEAR(s.widest.width, r.PlanWidth[2], 0.05);
  EXPECT_NEAR(s.widest.position, r.PlanPosition[2], 3.0);
  // The engine's own search for the thickest point finds the same.
  EXPECT_NEAR(s.thickest.thickness, shape.thickest().thickness, 1e-9);
  EXPECT_NEAR(s.thickest.position, shape.thickest().x, 0.01);
  for (const StationFigures& st : s.stations) {
    EXPECT_NEAR(st.width, 2 * shape.halfWidth(st.position), 1e-12);
    EXPECT_GT(st.rocker, 0.0);
  }
  // Nose 1 ft is narrower and lifted more than nose 2 ft.
  EXPECT_LT(s.stations[2].width, s.stations[3].width);
  EXPECT_GT(s.stations[2].rocker, s.stations[3].rocker);
  EXPECT_GT(s.rockerLength, r.FoilPosition[5]);
}

}  // namespace
}  // namespace kor::analysis
