#pragma once
// The three datum lines of the design view: two across the plan shape (from
// the tail and from the nose) and one along the foil above the zero line.
// They are view settings, kept with the program's preferences, not board
// data.

#include <array>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/units/length_format.h"

namespace kor::designer {

struct DatumPositions {
  float planFromTail = 30.48f;  // cm
  float planFromNose = 30.48f;  // cm
  float foilAboveZero = 2.0f;   // cm
  bool operator==(const DatumPositions&) const = default;
};

// The three boxes' texts, in the order above, as short lengths.
std::array<std::string, 3> datumTexts(const DatumPositions& datums, units::DisplayUnits units);
// Reads the three boxes as lengths in any unit. A box that cannot be read
// gives the unit parser's message and nothing is taken, so the three lines
// change together or not at all; a box whose text is still the one shown
// keeps the exact value.
Result<DatumPositions> readDatumPositions(const std::array<std::string, 3>& typed,
                                          const std::array<std::string, 3>& shown,
                                          const DatumPositions& current);

}  // namespace kor::designer
