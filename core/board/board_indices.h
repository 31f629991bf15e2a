#pragma once
// Names for the indices of the board record's arrays: the plan and foil
// stations, the curve segments of FlexiSegment, and the points of BezierKnot
// and BezierHandle (a knot and its handle share an index), with the layout
// that ties each segment to its two points.
//
// Segment s runs from point 2s to point 2s + 1, so each inner station is held
// twice, as the end of one segment and the start of the next. The plan's first
// segments follow the wingers: without wingers the stern curve runs from point
// 0 to the tail's point 5; with one winger the stern curve runs from 0 to the
// winger point 1 and the winger 1 curve from 2 to 5; with two wingers every
// segment uses its own two points.

#include <array>
#include <cstdint>
#include <string_view>

namespace kor::board {

// Plan stations: PlanPosition, PlanWidth, PlanAngle.
enum PlanStation : int { kPlanStern = 0, kPlanTail = 1, kPlanMid = 2, kPlanNose = 3, kPlanBow = 4 };
inline constexpr int kPlanStationCount = 5;

// Foil stations: FoilPosition, FoilLift, FoilThickness, KickAngle, DeckAngle.
// Mid is the rocker's zero-lift point.
enum FoilStation : int {
  kFoilStern = 0,
  kFoilTail = 1,
  kFoilMid = 2,
  kFoilEntry = 3,
  kFoilNose = 4,
  kFoilBow = 5
};
inline constexpr int kFoilStationCount = 6;

// Curve segments: the indices of FlexiSegment.
enum CurveSegment : int {
  kSegSternTail = 0,  // to winger 1 when wingers are on
  kSegWinger1 = 1,
  kSegWinger2 = 2,
  kSegTailMid = 3,
  kSegMidNose = 4,
  kSegNoseBow = 5,
  kSegDeckSternTail = 6,
  kSegDeckTailMid = 7,
  kSegDeckMidEntry = 8,
  kSegDeckEntryNose = 9,
  kSegDeckNoseBow = 10,
  kSegRockerSternTail = 11,
  kSegRockerTailMid = 12,
  kSegRockerMidEntry = 13,
  kSegRockerEntryNose = 14,
  kSegRockerNoseBow = 15,
};
inline constexpr int kSegmentCount = 16;
inline constexpr int kPlanSegmentCount = 6;
// Each foil line has one segment between each two neighbouring stations.
inline constexpr int kFoilLineSegmentCount = 5;
inline constexpr int kSegDeckFirst = kSegDeckSternTail;
inline constexpr int kSegRockerFirst = kSegRockerSternTail;

// The segments' short names, in segment order: the keys of the designer's
// flexi-curve buttons and the names the import report gives.
inline constexpr std::array<std::string_view, kSegmentCount> kSegmentKeys = {
    "pS-T", "pW1",  "pW2",  "pT-M", "pM-N", "pN-B", "dS-T", "dT-M",
    "dM-E", "dE-N", "dN-B", "rS-T", "rT-M", "rM-E", "rE-N", "rN-B"};

constexpr bool isPlanSegment(int s) { return s >= 0 && s < kSegDeckFirst; }
constexpr bool isDeckSegment(int s) { return s >= kSegDeckFirst && s < kSegRockerFirst; }
constexpr bool isRockerSegment(int s) { return s >= kSegRockerFirst && s < kSegmentCount; }

// A FlexiSegment entry marks a flexi curve when it holds -1 (or 1): the
// record's one flexi test. Any other value, 2 included, is a standard curve.
constexpr bool isFlexi(std::int16_t flag) { return flag == -1 || flag == 1; }

// Points of BezierKnot and BezierHandle.
inline constexpr int kPointCount = 41;
inline constexpr int kPlanPointCount = 12;    // 0..11: plan points, Y a full width
inline constexpr int kDeckPointFirst = 12;    // 12..21: deck points, Y a height
inline constexpr int kRockerPointFirst = 22;  // 22..31: rocker points, Y a lift
inline constexpr int kPointsUsed = 32;        // 32..40 are carried but unused
// The winger points (X position, Y full width); each has a second copy that
// starts the segment after it.
inline constexpr int kWinger1Point = 1;
inline constexpr int kWinger1PointCopy = 2;
inline constexpr int kWinger2Point = 3;
inline constexpr int kWinger2PointCopy = 4;

constexpr bool isPlanPoint(int i) { return i >= 0 && i < kPlanPointCount; }

// Two point indices: a segment's first and last, or a station's two copies.
// (-1, -1) for none.
using PointPair = std::array<int, 2>;

// The points of a station: the end of the segment before it and the start of
// the one after; the end stations have one point, given twice.
constexpr PointPair planStationPoints(int station) {
  if (station == kPlanStern) return {0, 0};
  if (station == kPlanBow) return {kPlanPointCount - 1, kPlanPointCount - 1};
  // The tail's pair 5/6 follows the winger points.
  return {2 * station + 3, 2 * station + 4};
}
constexpr PointPair foilStationPoints(int firstPoint, int station) {
  if (station == kFoilStern) return {firstPoint, firstPoint};
  if (station == kFoilBow) return {firstPoint + 9, firstPoint + 9};
  return {firstPoint + 2 * station - 1, firstPoint + 2 * station};
}
constexpr PointPair deckStationPoints(int station) {
  return foilStationPoints(kDeckPointFirst, station);
}
constexpr PointPair rockerStationPoints(int station) {
  return foilStationPoints(kRockerPointFirst, station);
}

// The points at the inner stations (plan 5..10, deck 13..20, rocker 23..30),
// whose handles stay on the station's tangent so that a flexi curve joins its
// neighbour smoothly.
constexpr bool isInnerStationPoint(int i) {
  return (i >= planStationPoints(kPlanTail)[0] && i <= planStationPoints(kPlanNose)[1]) ||
         (i >= deckStationPoints(kFoilTail)[0] && i <= deckStationPoints(kFoilNose)[1]) ||
         (i >= rockerStationPoints(kFoilTail)[0] && i <= rockerStationPoints(kFoilNose)[1]);
}

// The station a point belongs to (plan stations for the plan points, foil
// stations for the deck and rocker points); -1 for the winger points and the
// unused ones.
constexpr int stationOfPoint(int i) {
  if (i < 0 || i >= kPointsUsed) return -1;
  if (isPlanPoint(i)) {
    if (i == 0) return kPlanStern;
    if (i == kPlanPointCount - 1) return kPlanBow;
    return i >= planStationPoints(kPlanTail)[0] ? (i - 3) / 2 : -1;
  }
  const int j = i - (i < kRockerPointFirst ? kDeckPointFirst : kRockerPointFirst);
  return j == 9 ? kFoilBow : (j + 1) / 2;
}

// How many winger segments are on, from HasWingers and WingerCount: 0, 1, or
// 2 when WingerCount is 2.
constexpr int wingersInUse(std::int16_t hasWingers, std::int16_t wingerCount) {
  if (hasWingers == 0) return 0;
  return wingerCount == 2 ? 2 : 1;
}

// The winger segments are drawn only while their wingers are on.
constexpr bool segmentInUse(int segment, int wingers) {
  if (segment == kSegWinger1) return wingers >= 1;
  if (segment == kSegWinger2) return wingers >= 2;
  return segment >= 0 && segment < kSegmentCount;
}

// The first and last point of a segment with this many wingers on.
constexpr PointPair segmentPoints(int segment, int wingers) {
  if (segment < 0 || segment >= kSegmentCount) return {-1, -1};
  const int tail = planStationPoints(kPlanTail)[0];
  if (segment == kSegSternTail) return {0, wingers > 0 ? kWinger1Point : tail};
  if (segment == kSegWinger1 && wingers == 1) return {kWinger1PointCopy, tail};
  return {2 * segment, 2 * segment + 1};
}

}  // namespace kor::board
