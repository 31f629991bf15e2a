/*
 * Replaces stored slopes by their arctangents in place, at the indices the layout names, and uses
 * the record's own flag to do so only once.
 */
#include "core/board/convert_slopes.h"

#include <cmath>
#include <initializer_list>

namespace kor::board {
namespace {

template <std::size_t N>
void toAngles(std::array<Single, N>& values, std::initializer_list<int> indices) {
  for (const int i : indices) {
    values[static_cast<std::size_t>(i)] =
        static_cast<Single>(std::atan(double{values[static_cast<std::size_t>(i)]}));
  }
}

}  // namespace

bool ConvertSlopes(BoardRecord& record, AngleLayout layout) {
  if (isSet(record.AnglesConverted)) return false;
  if (layout == AngleLayout::V40) {
    toAngles(record.PlanAngle, {1, 3, 4});
    // ConvertV40 leaves kick angles 2 and 3 at 0, so they hold no slope.
    toAngles(record.KickAngle, {0, 1, 4, 5});
    toAngles(record.DeckAngle, {0, 1, 2, 4, 5});
  } else {
    toAngles(record.PlanAngle, {0, 1, 2});
    toAngles(record.KickAngle, {0, 1, 2, 3});
    toAngles(record.DeckAngle, {0, 1, 2, 3, 4});
  }
  // Without the flag a second call would convert again: slope 1 becomes 0.785, then 0.666.
  record.AnglesConverted = kTrue;
  return true;
}

}  // namespace kor::board
