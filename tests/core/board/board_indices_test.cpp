/*
 * Checks the lookups that tie curve segments, their point pairs and the stations together. The
 * segment table pins literal point numbers for several winger settings. The station test then
 * compares the station lookups with segmentPoints, so a wrong segment entry can also show up
 * there.
 */
#include "core/board/board_indices.h"

#include <gtest/gtest.h>

#include "core/board/board_record.h"

namespace kor::board {
namespace {

TEST(FlexiFlag, OnlyMinusOneOrOneIsAFlexiCurve) {
  struct Case {
    Integer flag;
    bool flexi;
  };
  // The values 2 and -2 lie just beyond the two accepted flags, so a lookup that only tested for
  // non-zero would fail here.
  for (const Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false},
                       Case{-2, false}, Case{32767, false}}) {
    BoardRecord record;
    record.FlexiSegment[kSegRockerNoseBow] = c.flag;
    EXPECT_EQ(isFlexiSegment(record, kSegRockerNoseBow), c.flexi) << c.flag;
    // This segment's flag was not set, so the lookup must read the element of the segment asked
    // for and no other.
    EXPECT_FALSE(isFlexiSegment(record, kSegRockerEntryNose));
  }
}

TEST(SegmentLayout, PointsFollowTheWingers) {
  struct Case {
    Integer hasWingers;
    Integer wingerCount;
    int segment;
    PointPair points;
    // Kept apart from the points because an unused segment can still have some: without wingers
    // kSegWinger1 gives {2, 3} but is not in use.
    bool inUse;
  };
  const Case cases[] = {
      // Without wingers the stern curve runs to the tail.
      {0, 0, kSegSternTail, {0, 5}, true},
      {0, 2, kSegWinger1, {2, 3}, false},
      {0, 2, kSegWinger2, {4, 5}, false},
      // One winger: stern to winger 1, winger 1 on to the tail.
      {-1, 1, kSegSternTail, {0, 1}, true},
      {-1, 1, kSegWinger1, {2, 5}, true},
      {-1, 1, kSegWinger2, {4, 5}, false},
      // A count other than 2 with wingers on reads as one winger.
      {-1, 0, kSegWinger1, {2, 5}, true},
      {1, 3, kSegSternTail, {0, 1}, true},
      // Two wingers: every segment its own points.
      {-1, 2, kSegSternTail, {0, 1}, true},
      {-1, 2, kSegWinger1, {2, 3}, true},
      {-1, 2, kSegWinger2, {4, 5}, true},
      {-1, 2, kSegTailMid, {6, 7}, true},
      {0, 0, kSegNoseBow, {10, 11}, true},
      {0, 0, kSegDeckSternTail, {12, 13}, true},
      {0, 0, kSegDeckNoseBow, {20, 21}, true},
      {-1, 2, kSegRockerSternTail, {22, 23}, true},
      {0, 0, kSegRockerNoseBow, {30, 31}, true},
      {0, 0, kSegmentCount, {-1, -1}, false},
      {0, 0, -1, {-1, -1}, false},
  };
  for (const Case& c : cases) {
    // Flag and count are first reduced to one number of wingers, and both lookups take only that.
    // Flag 0 with count 2 therefore acts as no wingers.
    const int wingers = wingersInUse(c.hasWingers, c.wingerCount);
    EXPECT_EQ(segmentPoints(c.segment, wingers), c.points)
        << c.hasWingers << "/" << c.wingerCount << " segment " << c.segment;
    EXPECT_EQ(segmentInUse(c.segment, wingers), c.inUse)
        << c.hasWingers << "/" << c.wingerCount << " segment " << c.segment;
  }
}

TEST(StationLayout, EveryStationOwnsTheEndsOfItsSegments) {
  // Plan: station k starts segment kSegTailMid + k - 1 and ends the one
  // before, with two wingers on (every segment on its own points).
  for (int station = kPlanTail; station <= kPlanNose; ++station) {
    const PointPair points = planStationPoints(station);
    EXPECT_EQ(points[0], segmentPoints(kSegTailMid + station - 2, 2)[1]) << station;
    EXPECT_EQ(points[1], segmentPoints(kSegTailMid + station - 1, 2)[0]) << station;
  }
  // The plan's end stations touch a single segment, so the pair repeats one point: 11 is the end
  // of kSegNoseBow, {10, 11}.
  EXPECT_EQ(planStationPoints(kPlanStern), (PointPair{0, 0}));
  EXPECT_EQ(planStationPoints(kPlanBow), (PointPair{11, 11}));
  for (int station = kFoilStern; station <= kFoilBow; ++station) {
    for (const auto& [first, points] : {std::pair{kSegDeckFirst, deckStationPoints(station)},
                                        std::pair{kSegRockerFirst, rockerStationPoints(station)}}) {
      // The stern has no segment before it on the same curve, and the bow has none after it, so
      // each end skips one comparison.
      if (station > kFoilStern) {
        EXPECT_EQ(points[0], segmentPoints(first + station - 1, 0)[1]) << station;
      }
      if (station < kFoilBow) {
        EXPECT_EQ(points[1], segmentPoints(first + station, 0)[0]) << station;
      }
      for (const int p : points) EXPECT_EQ(stationOfPoint(p), station) << p;
      // Only the inner stations' handles are held on their tangents.
      const bool inner = station != kFoilStern && station != kFoilBow;
      for (const int p : points) EXPECT_EQ(isInnerStationPoint(p), inner) << p;
    }
  }
  for (int station = kPlanStern; station <= kPlanBow; ++station) {
    for (const int p : planStationPoints(station)) EXPECT_EQ(stationOfPoint(p), station) << p;
  }
  // Winger points lie on the plan curve between stern and tail, so they count as plan points
  // although no station owns them.
  for (const int p : {kWinger1Point, kWinger1PointCopy, kWinger2Point, kWinger2PointCopy}) {
    EXPECT_EQ(stationOfPoint(p), -1);
    EXPECT_FALSE(isInnerStationPoint(p));
    EXPECT_TRUE(isPlanPoint(p));
  }
  EXPECT_FALSE(isPlanPoint(kDeckPointFirst));
  EXPECT_EQ(stationOfPoint(kPointsUsed), -1);
  EXPECT_FALSE(isInnerStationPoint(kPointsUsed));
}

}  // namespace
}  // namespace kor::board
