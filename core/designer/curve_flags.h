#pragma once
// Which of a board's values the user sets, from its curve options: a station
// angle is typed only where the user fixes it (a variable angle, or an end of a
// flexi curve), the tail roundness only while the stern-to-tail curve is the
// elliptical one. The panels enable exactly these boxes, and the checks look
// only at the values in use.

#include "core/board/board_record.h"

namespace kor::designer {

inline bool hasWingers(const board::BoardRecord& board) { return board::wingersInUse(board) > 0; }
inline bool hasTwoWingers(const board::BoardRecord& board) {
  return board::wingersInUse(board) == 2;
}

// Plan angle boxes: 0 tail, 1 nose, 2 bow.
inline bool planAngleEnabled(const board::BoardRecord& board, int box) {
  switch (box) {
    case 0:
      return isFlexiSegment(board, board::kSegSternTail);
    case 1:
      return board::isSet(board.PlanAngleVariable[board::kPlanNose]) ||
             isFlexiSegment(board, board::kSegNoseBow);
    case 2:
      return board::isSet(board.PlanAngleVariable[board::kPlanBow]);
    default:
      return false;
  }
}

inline bool roundnessEnabled(const board::BoardRecord& board) {
  return !isFlexiSegment(board, board::kSegSternTail);
}

// Foil angles at station 0..5. The mid station's deck angle is always typed;
// it has no kick angle.
inline bool deckAngleEnabled(const board::BoardRecord& board, int station) {
  if (station == board::kFoilMid) return true;
  return board::isSet(board.FoilAngleVariable[static_cast<std::size_t>(6 + station)]);
}
inline bool kickAngleEnabled(const board::BoardRecord& board, int station) {
  if (station == board::kFoilMid) return false;
  return board::isSet(board.FoilAngleVariable[static_cast<std::size_t>(station)]);
}

// The plan length is typed only in 3D scale mode; in 2D scale mode it is the
// length along the rocker line.
inline bool planLengthEnabled(const board::BoardRecord& board) {
  return board::isSet(board.ScaleMode3D);
}

}  // namespace kor::designer
