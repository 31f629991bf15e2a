#pragma once
// Keeping the curves' character when a board is scaled: each angle the
// scaling commands adapt has a slope between two stations, and the scaled
// angle is the old one times atan(new slope) / atan(old slope). The slopes
// read in the angles' own sense (the rise away from the mid station for the
// foil angles, core/board/foil_angles.h), so an angle keeps its sign unless
// its line turns over.

#include <array>
#include <initializer_list>

#include "core/board/board_record.h"

namespace kor::scaling {

enum class AdaptedAngle : int {
  PlanTail,   // PlanAngle tail: mid width over the stern-to-mid span
  PlanNose,   // PlanAngle nose: mid width over the mid-to-bow span
  KickTail,   // KickAngle tail: stern lift over the stern-to-mid span
  KickEntry,  // KickAngle entry: entry lift over the mid-to-nose span
  KickNose,   // KickAngle nose: bow lift above the entry over the entry-to-bow span
  DeckTail,   // DeckAngle tail, DeckAngle entry, DeckAngle nose: as the kick
  DeckEntry,  //   angles, on the deck height (lift + thickness)
  DeckNose,
};
inline constexpr int kAdaptedAngleCount = 8;

// The slopes of every adapted angle on a board.
using AngleSlopes = std::array<double, kAdaptedAngleCount>;
AngleSlopes angleSlopes(const board::BoardRecord& board);

// Adapts the listed angles of `scaled` from the slopes before the scaling to
// its own slopes. An angle whose old slope is 0 (or not a number) has no
// character to keep and stays as it is.
void keepAngleCharacter(board::BoardRecord& scaled, const AngleSlopes& before,
                        std::initializer_list<AdaptedAngle> angles);

}  // namespace kor::scaling
