#pragma once
// Where the board's curve segments keep their knots and handles. Segment s
// runs from BezierKnot[2s] to BezierKnot[2s + 1] with the handles of the same
// indices. Plan points store full widths in Y; deck and rocker points store
// heights. Inner stations are held twice, as the end of one segment and the
// start of the next.

#include "core/board/board_record.h"

namespace kor::shapelib {

enum CurveSegmentIndex : int {
  kSegSternTail = 0,
  kSegWinger1 = 1,
  kSegWinger2 = 2,
  kSegTailMid = 3,
  kSegMidNose = 4,
  kSegNoseBow = 5,
  kSegDeckFirst = 6,  // deck segments 6..10: stern-tail, tail-mid, mid-entry, entry-nose, nose-bow
  kSegRockerFirst = 11,  // rocker segments 11..15 in the same order
  kSegmentCount = 16,
};

constexpr int kPlanPointCount = 12;  // knots and handles 0..11 are plan points
constexpr int kDeckPointFirst = 12;
constexpr int kRockerPointFirst = 22;
constexpr int kPointsUsed = 32;  // 32..40 are carried but unused

constexpr bool isPlanPoint(int index) { return index >= 0 && index < kPlanPointCount; }

// The knot index of each plan station (its first copy for inner stations).
constexpr int kPlanStationKnot[5] = {0, 5, 7, 9, 11};

// Writes the knots that belong to stations from the station values: plan
// knots from PlanPosition and PlanWidth, deck knots from FoilPosition and
// FoilLift + FoilThickness, rocker knots from FoilPosition and FoilLift. The
// winger knots 1 and 3 are the winger points themselves and are copied to
// their second copies 2 and 4 when wingers are on. Handles are not touched.
void placeKnots(board::BoardRecord& record);

}  // namespace kor::shapelib
