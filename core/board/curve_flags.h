#pragma once
// Which of a board's values the user sets, from its curve options: a station
// angle is typed only where the user fixes it (a variable angle, or an end of a
// flexi curve), the tail roundness only while the stern-to-tail curve is the
// elliptical one. The panels enable exactly these boxes, and the checks look
// only at the values in use.

#include "core/board/board_record.h"

namespace kor::board {

inline bool hasWingers(const BoardRecord& board) { return wingersInUse(board) > 0; }
inline bool hasTwoWingers(const BoardRecord& board) { return wingersInUse(board) == 2; }

// Plan angle boxes: 0 tail, 1 nose, 2 bow.
inline bool planAngleEnabled(const BoardRecord& board, int box) {
  switch (box) {
    case 0:
      return isFlexiSegment(board, kSegSternTail);
    case 1:
      return isSet(board.PlanAngleVariable[kPlanNose]) || isFlexiSegment(board, kSegNoseBow);
    case 2:
      return isSet(board.PlanAngleVariable[kPlanBow]);
    default:
      return false;
  }
}

inline bool roundnessEnabled(const BoardRecord& board) {
  return !isFlexiSegment(board, kSegSternTail);
}

// Foil angles at station 0..5. The mid station's deck angle is always typed;
// it has no kick angle.
inline bool deckAngleEnabled(const BoardRecord& board, int station) {
  if (station == kFoilMid) return true;
  return isSet(board.FoilAngleVariable[static_cast<std::size_t>(6 + station)]);
}
inline bool kickAngleEnabled(const BoardRecord& board, int station) {
  if (station == kFoilMid) return false;
  return isSet(board.FoilAngleVariable[static_cast<std::size_t>(station)]);
}

// The plan length is typed only in 3D scale mode; in 2D scale mode it is the
// length along the rocker line.
inline bool planLengthEnabled(const BoardRecord& board) { return isSet(board.ScaleMode3D); }

}  // namespace kor::board
