#pragma once
// The designer names the board's curve flags (core/board/curve_flags.h) as
// its own: the panels enable exactly the values the checks look at.

#include "core/board/curve_flags.h"

namespace kor::designer {

using board::deckAngleEnabled;
using board::hasTwoWingers;
using board::hasWingers;
using board::isFlexiSegment;
using board::kickAngleEnabled;
using board::planAngleEnabled;
using board::planLengthEnabled;
using board::roundnessEnabled;

}  // namespace kor::designer
