/*
 * Checks Shape3D2, which fills caller-owned tables with one entry per station along the board:
 * positions, heights, widths, areas and the points of the cross-section. Tables owns the arrays,
 * and fill returns the index of the last station written, so valid entries run from 0 to that
 * index inclusive. Positions are counted from the plan mid station, so tests add PlanPosition[2]
 * before asking BoardShape for the same place. The tests cover spacing, limits, agreement with the
 * engine's own sections, and damaged boards.
 */
#include "core/shapelib/shape3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/shapelib/shape_library.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

// Tables as the 3D window allocates them.
struct Tables {
  // All tables get the same length and start at zero; the check for untouched entries relies on
  // those zeros.
  explicit Tables(std::size_t n = kMaxStationIndex + 1)
      : xs(n), rocker(n), plan(n), deck(n), sizes(n), s56(n), s48(n), s168a(n), s168b(n) {}
  // Gives the last station's index, or -1 when the tables hold nothing.
  int fill(board::BoardRecord& record, int detail) {
    return Shape3D2(record, xs, rocker, plan, deck, s56, s48, s168a, s168b, sizes, detail);
  }
  std::vector<float> xs, rocker, plan, deck, sizes;
  std::vector<DeckPart> s56;
  std::vector<RailPart> s48;
  std::vector<FineHalf> s168a, s168b;
};

float distance(float x0, float y0, Point2 p) {
  return static_cast<float>(std::hypot(x0 - p.x, y0 - p.y));
}

TEST(Shape3D2, StationsRunFromSternToBowCountedFromThePlanMidStation) {
  for (const int detail : {1, 3, 5}) {
    auto record = testing::shortboard();
    Tables t;
    const int last = t.fill(record, detail);
    // The checks below index with last, and a handful of stations would satisfy some of them
    // without proving much.
    ASSERT_GT(last, 50);
    const float mid = record.PlanPosition[2];
    EXPECT_FLOAT_EQ(t.xs[0], 0.0f - mid);
    EXPECT_FLOAT_EQ(t.xs[last], record.FoilPosition[5] - mid);
    double widest = 0.0;
    for (int i = 1; i <= last; ++i) {
      ASSERT_GT(t.xs[i], t.xs[i - 1]) << i;
      widest = std::max(widest, static_cast<double>(t.xs[i] - t.xs[i - 1]));
    }
    // The requested spacing is an upper limit: gaps may be smaller, for example where a foil
    // station is inserted. 1e-4 allows for float positions.
    EXPECT_LE(widest, stationSpacing(detail) + 1e-4) << detail;
    // Every foil station is a station of the model, so its section is exact.
    for (const float station : record.FoilPosition) {
      EXPECT_TRUE(std::any_of(t.xs.begin(), t.xs.begin() + last + 1, [&](float x) {
        return std::abs(x + mid - station) < 1e-4f;
      })) << station;
    }
    // Beyond the last station the tables are untouched.
    EXPECT_EQ(t.xs[last + 1], 0.0f);
  }
}

TEST(Shape3D2, MoreDetailMeansMoreStations) {
  auto record = testing::shortboard();
  Tables t;
  const int low = t.fill(record, 1), medium = t.fill(record, 3), high = t.fill(record, 5);
  EXPECT_LT(low, medium);
  EXPECT_LT(medium, high);
  EXPECT_EQ(t.fill(record, 0), low);  // anything else rounds to a level
  EXPECT_EQ(t.fill(record, 9), high);
}

TEST(Shape3D2, NeverMoreThanAThousandStationsNorMoreThanTheTablesHold) {
  // A 10 m board at the finest detail would want 2000 stations.
  auto record = testing::shortboard();
  // Stretches the 182.88 cm board to 1000 cm, a factor of about 5.47. Plan and foil are scaled
  // alike, so their ends stay together.
  for (auto& x : record.PlanPosition) x *= 1000.0f / 182.88f;
  for (auto& x : record.FoilPosition) x *= 1000.0f / 182.88f;
  // The knots depend on the stations just moved, and the handles are then put on the knots, so the
  // order of these two calls matters.
  placeKnots(record);
  testing::handlesOnKnots(record);
  Tables t;
  const int last = t.fill(record, 5);
  EXPECT_LE(last, kMaxStations - 1);
  // The lower bound makes sure that the limit is nearly used up, not that the model falls back to
  // a coarse one.
  EXPECT_GE(last, kMaxStations - 10);
  EXPECT_FLOAT_EQ(t.xs[last] - t.xs[0], record.FoilPosition[5]);

  Tables small(40);
  const int few = small.fill(record, 5);
  EXPECT_EQ(few, 39);
  // With room for only 40 stations the spacing grows; the board is not cut off at the 40th.
  EXPECT_FLOAT_EQ(small.xs[few] - small.xs[0], record.FoilPosition[5]);

  Tables none(0);
  EXPECT_EQ(none.fill(record, 5), -1);
}

TEST(Shape3D2, TablesHoldTheEngineSections) {
  auto record = testing::shortboard();
  Tables t;
  const int last = t.fill(record, 3);
  const BoardShape shape(record);
  for (int i = 0; i <= last; i += 7) {
    // Back from the mid-based table position to the distance the engine takes.
    const double x = t.xs[i] + record.PlanPosition[2];
    const HalfSection s = shape.section(x);
    SCOPED_TRACE(x);
    // x is read back from a float: heights and widths agree to its rounding.
    EXPECT_NEAR(t.rocker[i], shape.rocker(x), 1e-4);
    EXPECT_NEAR(t.deck[i], shape.deck(x), 1e-4);
    EXPECT_NEAR(t.plan[i], shape.halfWidth(x), 1e-4);
    // A relative tolerance of 0.1%, with a small absolute part for ends where the area is close to
    // 0.
    EXPECT_NEAR(t.sizes[i], shape.sectionArea(x), 1e-3 * shape.sectionArea(x) + 1e-6);

    // The parts meet where they should.
    EXPECT_LT(distance(t.s48[i].x[5], t.s48[i].y[5], s.tuckPoint()), 1e-4f);
    // The rail part and the deck part share this point, so it is compared exactly: a difference
    // would leave a gap between them.
    EXPECT_EQ(t.s48[i].x[0], t.s56[i].x[0]);
    EXPECT_EQ(t.s48[i].y[0], t.s56[i].y[0]);
    EXPECT_LT(distance(t.s56[i].x[6], t.s56[i].y[6], s.deckCentre()), 1e-4f);
    EXPECT_LT(distance(t.s168a[i].x[0], t.s168a[i].y[0], s.apex()), 1e-4f);
    EXPECT_EQ(t.s168a[i].x[0], t.s168b[i].x[0]);
    EXPECT_EQ(t.s168a[i].y[0], t.s168b[i].y[0]);
    EXPECT_LT(distance(t.s168a[i].x[20], t.s168a[i].y[20], s.deckCentre()), 1e-4f);
    EXPECT_LT(distance(t.s168b[i].x[20], t.s168b[i].y[20], s.tuckPoint()), 1e-4f);

    // The fine polygon (with the straight bottom to the centre) encloses the
    // section's area closely: the points follow the curve.
    std::vector<Point2> ring{{0.0, t.rocker[i]}};
    // Walks from the tuck out to the widest point and on to the deck centre. The second loop
    // starts at 1 because both halves hold the widest point at index 0.
    for (int k = 20; k >= 0; --k) ring.push_back({t.s168b[i].x[k], t.s168b[i].y[k]});
    for (int k = 1; k <= 20; ++k) ring.push_back({t.s168a[i].x[k], t.s168a[i].y[k]});
    double area = 0.0;
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const Point2 a = ring[k], b = ring[(k + 1) % ring.size()];
      // Shoelace sum. The ring runs counter-clockwise, so the area is positive, and the modulo
      // closes it along the centre line.
      area += 0.5 * (a.x * b.y - a.y * b.x);
      EXPECT_GE(a.x, 0.0);
    }
    EXPECT_NEAR(area, s.area(), 1e-3 * s.area() + 1e-6);
  }
}

TEST(Shape3D2, BadBoardsGiveFiniteTablesInOrder) {
  using Change = void (*)(board::BoardRecord&);
  const Change changes[] = {
      [](board::BoardRecord& r) { std::swap(r.FoilPosition[1], r.FoilPosition[3]); },
      [](board::BoardRecord& r) { r.FoilPosition.fill(0.0f); },
      [](board::BoardRecord& r) { r.PlanPosition.fill(0.0f); },
      [](board::BoardRecord& r) { r.FoilThickness[2] = -8.0f; },
      [](board::BoardRecord& r) { r.TailRoundness = 0.0f; },
      [](board::BoardRecord& r) { r.PlanWidth[2] = std::numeric_limits<float>::quiet_NaN(); },
      [](board::BoardRecord& r) { r.FoilPosition[5] = std::numeric_limits<float>::infinity(); },
      [](board::BoardRecord& r) { r.SectionRails[2].A.fill(-3.0f); },
  };
  for (const Change change : changes) {
    auto record = testing::shortboard();
    change(record);
    Tables t;
    const int last = t.fill(record, 5);
    // Stops here if no station was written, as the loop below would then check nothing and pass.
    ASSERT_GE(last, 0);
    ASSERT_LT(last, kMaxStations);
    for (int i = 0; i <= last; ++i) {
      if (i > 0) {
        // Equal positions are allowed, unlike for a sound board, since some of these boards have
        // no length.
        ASSERT_GE(t.xs[i], t.xs[i - 1]);
      }
      for (const float v : {t.xs[i], t.rocker[i], t.plan[i], t.deck[i], t.sizes[i]}) {
        ASSERT_TRUE(std::isfinite(v));
      }
      for (int k = 0; k < 21; ++k) {
        ASSERT_TRUE(std::isfinite(t.s168a[i].y[k]) && std::isfinite(t.s168b[i].y[k]));
        // A negative x would put a rail point across the centre line into the other half.
        ASSERT_GE(t.s168a[i].x[k], 0.0f);
      }
    }
  }
}

}  // namespace
}  // namespace kor::shapelib
