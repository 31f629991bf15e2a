#pragma once
// Bezier control of the flexi curves: which knots and handles a selected
// segment uses, which handle the pointer is on, what kind of control a handle
// is, and sliding a constrained handle along its line.
//
// Handle kinds: 0 free (the ends of the board's curves and, without a smooth
// joint, the winger handles), 1 constrained (the handles at the inner
// stations, which stay on the station's tangent so the flexi curve joins its
// neighbour smoothly: plan 5..10, deck 13..20, rocker 23..30), 2 double (the
// two handles of a smooth winger joint, turned together).
//
// The arguments flag, type1 and type2 are the board's FlexiSegment[0],
// HasWingers and WingerCount. Plan handles hold full widths in Y.

#include <array>
#include <cstdint>

#include "core/board/board_record.h"

namespace kor::shapelib {

using PointPair = std::array<std::int32_t, 2>;

enum HandleKind : int { kHandleFree = 0, kHandleConstrained = 1, kHandleDouble = 2 };

// How close (cm, plan widths halved) the pointer must be to pick a handle.
constexpr double kHandleSearchRadius = 3.0;

// First and last point index of the segment whose first point is `group`
// (twice the segment number); (-1, -1) for no segment. Without wingers the
// stern curve runs from point 0 to 5; with one winger the stern curve runs
// from 0 to 1 and the winger curve from 2 to 5.
void bezEnds(int group, board::Integer flag, board::Integer type1, board::Integer type2,
             PointPair& ends);
// The handle among the segment's two, ends[0] and ends[1], nearest to (x, y),
// or -1 when neither lies within the search radius. Plan callers pass the full
// width as y.
int SearchBez(float x, float y, const std::array<board::CurvePoint, 41>& handles,
              const PointPair& ends);
int searchBez(double x, double y, const std::array<board::CurvePoint, 41>& handles,
              const PointPair& ends, double radius);
// The kind of control at `index`; points receives the first and last point
// of the segment it belongs to.
int bez_numbers(int index, board::Integer flag, board::Integer type1, board::Integer type2,
                PointPair& points);
// Moves handle `index` to position x along its constraint and writes it into
// the board: a constrained handle stays on the line through its knot at the
// station's slope; any other handle only takes the new x.
void fixed_bez(float x, int index, board::BoardRecord& board);

}  // namespace kor::shapelib
