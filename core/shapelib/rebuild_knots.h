#pragma once
// RebuildKnots: the Bezier knots always equal the station values; the handles
// follow their knots. A function of the record alone, so the scaling and the
// designer's panels share it; the designer adds the winger boxes on top.
//
// Knot layout: curve segment s runs from knot 2s to knot 2s + 1, so every inner
// station is held twice. Plan knots (X position, Y full width): 0 stern, 1 and
// 2 winger 1, 3 and 4 winger 2, 5 and 6 tail, 7 and 8 mid, 9 and 10 nose, 11
// bow. Deck knots (Y lift + thickness): 12 stern, 13/14 tail, 15/16 mid, 17/18
// entry, 19/20 nose, 21 bow. Rocker knots (Y lift): 22 stern, 23/24 tail,
// 25/26 mid, 27/28 entry, 29/30 nose, 31 bow. Each knot has the handle of the
// same index.

#include <array>
#include <functional>

#include "core/board/board_record.h"
#include "core/shapelib/curve_control.h"

namespace kor::shapelib {

// fixed_bez: moves handle `index` to x along its constraint, writing the point
// into the board.
using ConstrainHandle = std::function<void(float x, int index, board::BoardRecord& board)>;

// (handle X - knot X) / foil length for the 41 handles, recorded by the length
// scaling just before it changes the lengths.
using HandleOffsets = std::array<float, 41>;

struct KnotRebuild {
  // Put every handle back at its recorded offset ratio from its knot (after a
  // length scaling) instead of moving the nose and bow handles with their knots.
  bool resetHandles = false;
  HandleOffsets offsets{};
  // The constrained handles are re-aimed through this, the geometry engine's
  // fixed_bez unless the caller chooses otherwise; left empty, they stay.
  ConstrainHandle constrainHandle = fixed_bez;
};

// Handles re-constrained at their current x after every rebuild.
bool isConstrainedHandle(int index);

// Rebuilds the station knots of `board` from its stations and settles the
// handles; the winger knots 1 to 4 keep their places. oldNose and oldLength
// are the plan nose position and plan length before the change: a placed nose
// handle moves by the nose's change, a placed bow handle by the length's
// change (unless the handles are reset to their offsets). Then the placed
// constrained handles are put back on their constraint at their x, and
// handles never placed (y 0) take their knots' places.
void RebuildKnots(board::BoardRecord& board, float oldNose, float oldLength,
                  const KnotRebuild& rebuild = {});

}  // namespace kor::shapelib
