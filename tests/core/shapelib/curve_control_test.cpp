/*
 * Checks how Bezier handles shape a flexi segment, how they are moved and how they are looked up.
 * The first tests set flags and handles in a shortboard record, build a BoardShape from it and
 * compare its heights with a straight line or with an earlier shape. The next one holds fixed_bez
 * to the tangent of the handle's station. Table tests then cover the index rules that tie a handle
 * to its segment and kind, and the last test picks a handle by distance. Plan values in the record
 * are full widths while BoardShape answers in half widths, so factors of two recur.
 */
#include "core/shapelib/curve_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/shapelib/board_shape.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

using testing::kDegree;

// With both handles on their knots the cubic reduces to P0 + (3t^2 - 2t^3)(P1 - P0). Both
// coordinates share one blend, so the points are spaced unevenly but stay on the line.
TEST(FlexiSegment, WithHandlesOnItsKnotsIsTheStraightLine) {
  auto record = testing::shortboard();  // every handle on its knot
  record.FlexiSegment[board::kSegMidNose] = board::kTrue;
  record.FlexiSegment[board::kSegDeckFirst + 3] = board::kTrue;    // deck entry-nose
  record.FlexiSegment[board::kSegRockerFirst + 4] = board::kTrue;  // rocker nose-bow
  // Handles never placed count as on their knots.
  record.BezierHandle[18] = record.BezierHandle[19] = {0.0f, 0.0f};
  const BoardShape shape(record);
  const auto line = [](double x, double x0, double y0, double x1, double y1) {
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
  };
  const auto& p = record.PlanPosition;
  const auto& w = record.PlanWidth;
  const auto& f = record.FoilPosition;
  const auto& l = record.FoilLift;
  const auto& t = record.FoilThickness;
  for (double u = 0.0; u <= 1.0; u += 0.01) {
    const double xp = p[2] + u * (p[3] - p[2]);
    EXPECT_NEAR(shape.planHalfWidth(xp), line(xp, p[2], w[2] / 2, p[3], w[3] / 2), 1e-6);
    // The record holds no deck height: it is lift plus thickness at the station.
    const double xd = f[3] + u * (f[4] - f[3]);
    EXPECT_NEAR(shape.deck(xd), line(xd, f[3], l[3] + t[3], f[4], l[4] + t[4]), 1e-6);
    const double xr = f[4] + u * (f[5] - f[4]);
    EXPECT_NEAR(shape.rocker(xr), line(xr, f[4], l[4], f[5], l[5]), 1e-6);
  }
}

TEST(FlexiSegment, MovingAHandleChangesOnlyItsSegment) {
  auto record = testing::shortboard();
  record.FlexiSegment[board::kSegMidNose] = board::kTrue;
  record.FlexiSegment[board::kSegRockerFirst + 1] = board::kTrue;  // rocker tail-mid
  // Both segments start with handles between their stations. Later 8 moves from 110 to 120 and 25
  // from 70 to 60, while 9 and 24 stay put.
  fixed_bez(110.0f, 8, record);
  fixed_bez(135.0f, 9, record);
  fixed_bez(45.0f, 24, record);
  fixed_bez(70.0f, 25, record);
  const BoardShape before(record);
  fixed_bez(120.0f, 8, record);
  fixed_bez(60.0f, 25, record);
  const BoardShape after(record);

  const auto& p = record.PlanPosition;
  const auto& f = record.FoilPosition;
  double planChange = 0.0, rockerChange = 0.0;
  for (double x = -1.0; x <= 184.0; x += 0.25) {
    const double dp = std::abs(after.planHalfWidth(x) - before.planHalfWidth(x));
    const double dr = std::abs(after.rocker(x) - before.rocker(x));
    // The stations count as outside, because the curve passes through them wherever the handles
    // are. The comparison is exact, so the neighbouring pieces must come out bit for bit the same.
    if (x <= p[2] || x >= p[3]) {
      EXPECT_EQ(dp, 0.0) << "outline moved outside mid-nose at " << x;
    }
    if (x <= f[1] || x >= f[2]) {
      EXPECT_EQ(dr, 0.0) << "rocker moved outside tail-mid at " << x;
    }
    // This test switches on no deck segment, so the deck must not react at any x.
    EXPECT_EQ(after.deck(x), before.deck(x));
    planChange = std::max(planChange, dp);
    rockerChange = std::max(rockerChange, dr);
  }
  // Without these two checks the test would also pass if the handles had no effect at all.
  EXPECT_GT(planChange, 0.01);
  EXPECT_GT(rockerChange, 0.001);
}

TEST(FixedBez, SlidesConstrainedHandlesAlongTheStationTangent) {
  auto record = testing::shortboard();
  // These flags mark the angles as typed, which ties the nose, deck entry and rocker nose handles
  // to them. The wide point and the zero-lift point are level without a flag.
  record.PlanAngleVariable[3] = board::kTrue;
  record.FoilAngleVariable[6 + 3] = board::kTrue;
  record.FoilAngleVariable[4] = board::kTrue;
  struct Case {
    int handle;
    float x;
    double slope;  // dy/dx of the handle's line, in stored units
  };
  // The plan slope is doubled because the angle belongs to the half width: if that grows by 1, the
  // stored full width grows by 2. Foil heights are stored as drawn and need no factor.
  const std::vector<Case> cases{
      {7, 70.0f, 0.0},                                   // mid: the wide point
      {9, 130.0f, 2.0 * std::tan(record.PlanAngle[3])},  // nose, full widths
      {17, 140.0f, std::tan(record.DeckAngle[3])},       // deck entry
      {26, 100.0f, 0.0},                                 // rocker zero-lift point
      {29, 140.0f, std::tan(record.KickAngle[4])},       // rocker nose
  };
  for (const auto& c : cases) {
    fixed_bez(c.x, c.handle, record);
    const auto& knot = record.BezierKnot[c.handle];
    const auto& handle = record.BezierHandle[c.handle];
    EXPECT_EQ(handle.X, c.x);
    // Y is a float worked out from the knot, hence the tolerance, while X must be the value passed
    // in. With slope 0 the handle keeps its knot's Y.
    EXPECT_NEAR(handle.Y, knot.Y + (c.x - knot.X) * c.slope, 1e-4) << c.handle;
  }
  // The tail handles follow the elliptical curve's slope at the tail.
  fixed_bez(40.0f, 6, record);
  // Dividing by 2 turns the stored full widths into the half widths that planStationSlope works
  // in.
  const BoardShape shape(record);
  EXPECT_NEAR(
      (record.BezierHandle[6].Y - record.BezierKnot[6].Y) / 2.0 / (40.0 - record.BezierKnot[6].X),
      shape.planStationSlope(1), 1e-6);
  // A free handle only moves along the board.
  const float y = record.BezierHandle[0].Y;
  fixed_bez(3.0f, 0, record);
  EXPECT_EQ(record.BezierHandle[0].X, 3.0f);
  EXPECT_EQ(record.BezierHandle[0].Y, y);
}

// The group is the index of a segment's first handle, and ends holds the pair of point indices
// expected for it.
struct EndsCase {
  int group;
  board::Integer wingers;
  board::Integer count;
  PointPair ends;
};

class BezEnds : public ::testing::TestWithParam<EndsCase> {};

TEST_P(BezEnds, GivesTheSegmentsPoints) {
  const auto& c = GetParam();
  // Starts as {0, 0}, so the case expecting {-1, -1} passes only if bezEnds writes both entries
  // for a group that does not exist.
  PointPair ends{};
  bezEnds(c.group, 0, c.wingers, c.count, ends);
  EXPECT_EQ(ends, c.ends);
}

// Wingers split the stretch from stern to tail: none leaves (0, 5), one gives (0, 1) and (2, 5),
// two give (0, 1), (2, 3) and (4, 5). The groups from 6 up in this table are plain neighbours.
INSTANTIATE_TEST_SUITE_P(Groups, BezEnds,
                         ::testing::Values(EndsCase{0, 0, 1, {0, 5}}, EndsCase{0, -1, 1, {0, 1}},
                                           EndsCase{2, -1, 1, {2, 5}}, EndsCase{0, -1, 2, {0, 1}},
                                           EndsCase{2, -1, 2, {2, 3}}, EndsCase{4, -1, 2, {4, 5}},
                                           EndsCase{6, 0, 1, {6, 7}}, EndsCase{10, 0, 1, {10, 11}},
                                           EndsCase{12, 0, 1, {12, 13}},
                                           EndsCase{30, 0, 1, {30, 31}},
                                           EndsCase{-1, 0, 1, {-1, -1}}));

// Unlike a group, index may name the handle at either end of a segment.
struct KindCase {
  int index;
  board::Integer flag;
  board::Integer wingers;
  board::Integer count;
  int kind;
  PointPair points;
};

class BezNumbers : public ::testing::TestWithParam<KindCase> {};

TEST_P(BezNumbers, GivesTheKindAndTheSegment) {
  const auto& c = GetParam();
  PointPair points{};
  EXPECT_EQ(bez_numbers(c.index, c.flag, c.wingers, c.count, points), c.kind);
  EXPECT_EQ(points, c.points);
}

// Handle 5 shows that the partner depends on the wingers: 0 without them, 2 with one. With one
// winger, handle 1 is double when the flag is -1 and free when it is 0, whereas handles 3 and 4
// are double at flag 0 with two wingers.
INSTANTIATE_TEST_SUITE_P(Handles, BezNumbers,
                         ::testing::Values(KindCase{0, 0, 0, 1, kHandleFree, {0, 5}},
                                           KindCase{5, 0, 0, 1, kHandleConstrained, {0, 5}},
                                           KindCase{5, -1, -1, 1, kHandleConstrained, {2, 5}},
                                           KindCase{1, -1, -1, 1, kHandleDouble, {0, 1}},
                                           KindCase{2, -1, -1, 1, kHandleDouble, {2, 5}},
                                           KindCase{1, 0, -1, 1, kHandleFree, {0, 1}},
                                           KindCase{3, 0, -1, 2, kHandleDouble, {2, 3}},
                                           KindCase{4, 0, -1, 2, kHandleDouble, {4, 5}},
                                           KindCase{8, 0, 0, 1, kHandleConstrained, {8, 9}},
                                           KindCase{11, 0, 0, 1, kHandleFree, {10, 11}},
                                           KindCase{12, 0, 0, 1, kHandleFree, {12, 13}},
                                           KindCase{20, 0, 0, 1, kHandleConstrained, {20, 21}},
                                           KindCase{25, 0, 0, 1, kHandleConstrained, {24, 25}},
                                           KindCase{31, 0, 0, 1, kHandleFree, {30, 31}}));

TEST(SearchBez, FindsTheNearestHandleOfTheSegmentOnly) {
  std::array<board::CurvePoint, 41> handles{};
  handles[8] = {100.0f, 40.0f};  // plan: full width 40, drawn at 20
  handles[9] = {130.0f, 30.0f};
  handles[10] = {101.0f, 40.0f};  // not part of segment (8, 9)
  const PointPair ends{8, 9};
  // Handles 8 and 10 are equally far from this point, 0.5 along and 0.5 in drawn width, so only
  // the given pair rules out 10.
  EXPECT_EQ(SearchBez(100.5f, 41.0f, handles, ends), 8);
  EXPECT_EQ(SearchBez(129.0f, 34.0f, handles, ends), 9);  // 4 cm of width is 2 cm drawn
  EXPECT_EQ(SearchBez(115.0f, 35.0f, handles, ends), -1);
  handles[20] = {50.0f, 8.0f};  // foil heights are not halved
  // The height is 4 off and misses, while 2 off hits in the next line. Halving foil heights like
  // plan widths would turn this miss into a hit.
  EXPECT_EQ(SearchBez(50.0f, 12.0f, handles, PointPair{20, 21}), -1);
  EXPECT_EQ(SearchBez(50.0f, 10.0f, handles, PointPair{20, 21}), 20);
}

}  // namespace
}  // namespace kor::shapelib
