/*
 * Checks the half cross-section of a board and the rail fractions that shape it. The first tests
 * build a HalfSection directly from a width, a thickness, a V angle and a rail, and compare its
 * area, lengths and outline points with values worked out by hand. The later ones go through a
 * board record, where RailProfile and BoardShape::rail choose or blend the rail for a position
 * along the board. An outline runs from the bottom centre round the widest point to the deck
 * centre.
 */
#include "core/shapelib/half_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/shapelib/board_shape.h"
#include "core/shapelib/shape_library.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

using testing::kDegree;

TEST(HalfSection, SquareRailWithoutVIsTheRectangle) {
  // A[2] = 1 and B[2] = 0 put the widest point at half the height: (0 + 1) / 2 * 6 above the base
  // of 2 gives y = 5.
  const board::RailShape square{{0.99f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  const HalfSection section(25.0, 6.0, 0.0, square, 2.0);
  EXPECT_NEAR(section.area(), 150.0, 1e-9);
  // 25 across plus 3 up the side to the widest point; the deck has the other 3.
  EXPECT_NEAR(section.bottomLength(), 28.0, 1e-9);
  EXPECT_NEAR(section.deckLength(), 28.0, 1e-9);
  std::vector<Point2> points(40);
  section.outline(points);
  for (const auto& p : points) {
    const bool onEdge =
        std::abs(p.y - 2.0) < 1e-9 || std::abs(p.y - 8.0) < 1e-9 || std::abs(p.x - 25.0) < 1e-9;
    EXPECT_TRUE(onEdge) << p.x << ", " << p.y;
  }
  EXPECT_EQ(points.front(), (Point2{0.0, 2.0}));
  EXPECT_EQ(points.back(), (Point2{0.0, 8.0}));
  // The deck part alone runs from the widest point to the deck centre.
  EXPECT_NEAR(section.lengthBetween(HalfSection::kApex, HalfSection::kPieceCount), 28.0, 1e-9);
  section.outline(points, HalfSection::kApex, HalfSection::kPieceCount);
  EXPECT_EQ(points.front(), (Point2{25.0, 5.0}));
  // 40 points leave 39 equal gaps, so point 20 is 28 * 20 / 39 = 14.36 along. The first 3 go up
  // the side, 11.36 go inwards, and x is 13.64.
  EXPECT_NEAR(points[20].x, 25.0 - (28.0 * 20 / 39 - 3.0), 1e-9);
  EXPECT_EQ(points.back(), (Point2{0.0, 8.0}));
}

TEST(HalfSection, PlacesTuckAndWidestPointWhereTheRailSays) {
  const board::RailShape rail{{0.2f, 0.5f, 0.5f, 0.8f}, {0.8f, 0.9f, 0.3f, 0.1f}};
  const double w = 24.0, t = 6.0, angle = 5.0 * kDegree;
  const HalfSection section(w, t, angle, rail);
  // The V raises the tuck by 0.8 * 24 * tan(5 degrees) = 1.68. The widest point is then at 0.4 *
  // (6 - 1.68) + 1.68 = 3.41.
  const double veeLift = rail.B[0] * w * std::tan(angle);
  EXPECT_NEAR(section.tuckPoint().x, rail.B[0] * w, 1e-9);
  EXPECT_NEAR(section.tuckPoint().y, veeLift, 1e-9);
  // The outline's widest point: (Rail Height + Rail Depth) / 2 of the height
  // above the tuck.
  EXPECT_NEAR(section.apex().x, w, 1e-9);
  EXPECT_NEAR(section.apex().y, (rail.B[2] + rail.A[2]) / 2.0 * (t - veeLift) + veeLift, 1e-6);
  EXPECT_GT(section.area(), 0.6 * w * t);
  EXPECT_LT(section.area(), w * t);
}

TEST(HalfSection, RailsThatBreakTheOrderingsStillGiveASimpleOutline) {
  // Deck flat above dome deck, tuck hardness below rail tuck, heights upside
  // down.
  const board::RailShape broken{{0.9f, 0.1f, 0.1f, 0.05f}, {0.9f, 0.2f, 0.9f, 1.0f}};
  const HalfSection section(20.0, 5.0, 10.0 * kDegree, broken);
  std::vector<Point2> points(200);
  section.outline(points);
  // Every point has to stay in the box of half width 20 and thickness 5, whatever the rail asks
  // for.
  for (const auto& p : points) {
    EXPECT_GE(p.x, -1e-9);
    EXPECT_LE(p.x, 20.0 + 1e-9);
    EXPECT_GE(p.y, -1e-9);
    EXPECT_LE(p.y, 5.0 + 1e-9);
  }
  EXPECT_GT(section.area(), 0.0);
}

TEST(RailProfile, GivesEachSectionsRailAtItsStation) {
  auto record = testing::shortboard();
  const float mid = record.PlanPosition[2], length = record.FoilPosition[5];
  const float stations[5] = {10.0f, mid / 2.0f, mid, (length + mid) / 2.0f, length - 10.0f};
  for (int k = 0; k < 5; ++k) {
    board::RailShape rail;
    RailProfile(record, stations[k], rail);
    EXPECT_EQ(rail, record.SectionRails[k]) << "section " << k;
  }
  // Outside the first and last rail stations the nearest rail is held, not extrapolated.
  board::RailShape rail;
  RailProfile(record, 0.0f, rail);
  EXPECT_EQ(rail, record.SectionRails[0]);
  RailProfile(record, length, rail);
  EXPECT_EQ(rail, record.SectionRails[4]);
}

TEST(RailProfile, BlendsWithoutOvershootAndKeepsTheOrderings) {
  auto record = testing::shortboard();
  const BoardShape shape(record);
  const auto& at = shape.railStations();
  for (double x = at[0]; x <= at[4]; x += 0.5) {
    const board::RailShape r = shape.rail(x);
    // Finds the segment holding x. Stopping at 3 keeps k + 1 a valid index when x is the last
    // station.
    int k = 0;
    while (k < 3 && x >= at[k + 1]) ++k;
    const auto& a = record.SectionRails[k];
    const auto& b = record.SectionRails[k + 1];
    for (int i = 0; i < 4; ++i) {
      // Both rails bound the blend for each fraction; 1e-6 allows for float rounding.
      EXPECT_GE(r.A[i], std::min(a.A[i], b.A[i]) - 1e-6f);
      EXPECT_LE(r.A[i], std::max(a.A[i], b.A[i]) + 1e-6f);
      EXPECT_GE(r.B[i], std::min(a.B[i], b.B[i]) - 1e-6f);
      EXPECT_LE(r.B[i], std::max(a.B[i], b.B[i]) + 1e-6f);
    }
    EXPECT_LT(r.A[0], r.A[1]);
    EXPECT_LT(r.A[2], r.A[3]);
    EXPECT_LE(r.B[0], r.B[1]);
    EXPECT_LE(r.B[3], r.B[2]);
    EXPECT_LE(r.B[2], r.A[2]);
  }
}

}  // namespace
}  // namespace kor::shapelib
