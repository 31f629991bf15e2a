#pragma once
// Smooth joints of the plan's first curves: where two flexi segments meet at a
// winger point (or the stern curve meets winger 1), dragging the handle on one
// side turns the handle on the other side so that both stay on one line
// through the joint.

#include "core/board/board_record.h"

namespace kor::designer {

// The handle to re-aim and its partner (the other end of the re-aimed
// handle's segment), or (-1, -1).
struct LinkedPair {
  int handle = -1;
  int partner = -1;
  bool operator==(const LinkedPair&) const = default;
};

// For a dragged plan handle below 6 with winger 1 on; flag is FlexiSegment(0)
// (the stern curve is a flexi curve), winger1 HasWingers, wingerCount
// WingerCount. The rows, tried in order:
//   flag set, one winger,  handle 1 -> (2, 5)
//   flag set, two wingers, handle 1 -> (2, 3)
//   flag set,              handle 2 -> (1, 0)
//   two wingers,           handle 3 -> (4, 5)
//   two wingers,           handle 4 -> (3, 2)
LinkedPair LinkedHandles(int handle, board::Integer flag, board::Integer winger1,
                         board::Integer wingerCount);

// Turns plan handle `linked` about its knot to point away from (x, y), the
// dragged handle `moved`'s new place (x in cm from the tail, y in cm from the
// centre line; the board holds full widths). The linked handle keeps its
// distance from its knot. Nothing changes when the linked handle lies on its
// knot in x or in y, or (x, y) on the moved handle's knot in x or in y.
void ReaimLinkedHandle(board::BoardRecord& board, int moved, int linked, double x, double y);

}  // namespace kor::designer
