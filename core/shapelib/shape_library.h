#pragma once
// The shape functions that take a whole board record: the designer's and the
// file manager's way into the engine. Each compiles the record (reusing the
// last compiled board of the thread when the record is unchanged) and writes
// the tail curve coefficient back into TailCurveFactor. Lengths in cm from the
// stern; heights above the base line.

#include <span>

#include "core/board/board_record.h"

namespace kor::shapelib {

// Half-width of the outline at the plan position x.
float PLANFUNC(board::BoardRecord& board, float x);
// Deck height at x.
float DECKFUNC(board::BoardRecord& board, float x);
// Bottom (rocker) height at x; the third argument is always 0 and unused.
float ROCKERFUNC(board::BoardRecord& board, float x, int unused = 0);
// V angle at x, degrees; the V lift at the rail is half-width x tan(angle).
float V_FUNC(board::BoardRecord& board, float x);
// The rail at x, blended from the five section rails.
void RailProfile(board::BoardRecord& board, float x, board::RailShape& shape);
// Fills table[i] with the length along the rocker line from the stern to the
// position i / 10 cm, for the whole table, and returns the length along the
// rocker line up to x. Callers pass x = foil length - 0.1 cm (the last table
// step inside the board) for the length over the whole rocker: an x that far
// or further measures to the bow (and on, flat, beyond it), so on a flat
// rocker the result is the foil length.
float Get2DCoord(board::BoardRecord& board, std::span<float> table, float x);
// Scans the rocker line from the mid station towards the tail (forward = 0)
// or the bow (forward = -1) in steps of `step` cm; returns the position where
// it reaches `lift`, or -1 when it never does or the step is not above 0.
float ScanRocker(board::BoardRecord& board, float lift, board::Integer forward, float step);

}  // namespace kor::shapelib
