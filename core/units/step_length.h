#pragma once
// One spinner click on a length box.

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/units/length_format.h"
#include "core/units/length_parse.h"
#include "core/units/station_display.h"

namespace kor::units {

// Reads boxText in its context, adds steps x multiplier clicks (a click is
// 0.1 cm in metric and 0.3175 cm, an eighth of an inch, in imperial) and gives
// the box's new text: a board length (context 1) as a long length, a plain
// length (context 2) as a short length, a mid station (contexts 3 and 4) as a
// percentage or as an offset from the middle of the board by midDisplay.
// planLength and foilLength (cm) are the board lengths the mid stations use.
// A box that cannot be read gives the parse error (parseLengthError) and
// should be left as it is; a new value that cannot be shown gives the
// stepLengthError message.
Result<std::string> StepLength(int steps, ParseContext context, std::string_view boxText,
                               double multiplier, DisplayUnits units, MidPointDisplay midDisplay,
                               double planLength, double foilLength);

// The message shown when a step fails; errorText describes the failure.
Error stepLengthError(std::string_view errorText, int code = 0);

}  // namespace kor::units
