#pragma once
// Older records store some outline and foil angles as slopes (rise over run);
// AnglesConverted false marks them. The conversion turns each into its angle.

#include "core/board/board_record.h"

namespace kor::board {

// Which record the angles sit in: a record read in the current layout, or one
// converted from version 4.0, whose old values moved to other stations.
enum class AngleLayout {
  V41,  // PlanAngle[0..2], KickAngle[0..3], DeckAngle[0..4]
  V40,  // PlanAngle[1, 3, 4], KickAngle[0, 1, 4, 5], DeckAngle[0, 1, 2, 4, 5]
};

// When AnglesConverted is false (0), replaces the slopes of the layout by
// their arctangents (radians) and sets AnglesConverted to -1. Returns whether
// it converted; a record whose flag is set (any non-zero value) is unchanged.
bool ConvertSlopes(BoardRecord& record, AngleLayout layout = AngleLayout::V41);

}  // namespace kor::board
