#pragma once
// Rewriting the length boxes of the parameter panels in other display units.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/units/length_format.h"
#include "core/units/station_display.h"

namespace kor::units {

// The texts of the panel boxes that hold lengths, as typed or shown.
struct PanelTexts {
  std::string planStern;  // the hidden stern box
  std::string planTail;
  std::string planNose;    // distance from the bow
  std::string planLength;  // the board's plan length
  std::string planMid;
  std::string foilTail;
  std::string foilMid;
  std::string foilEntry;
  std::string foilNose;                    // distance from the bow
  std::string foilLength;                  // the board's foil length
  std::array<std::string, 5> widths;       // stern, tail, mid, nose, bow
  std::array<std::string, 4> wingers;      // winger 1 width, position; winger 2 width, position
  std::array<std::string, 5> rockerLifts;  // foil stations 0, 1, 3, 4, 5
  std::array<std::string, 6> thicknesses;  // foil stations 0 to 5
  bool hasWingers = false;                 // the winger boxes are converted only when in use
  MidPointDisplay midDisplay = MidPointDisplay::RelativeToMid;

  bool operator==(const PanelTexts&) const = default;
};

struct PanelConversion {
  PanelTexts texts;           // every box that could be read, rewritten in the new units
  std::vector<Error> errors;  // one convertUnitsError per box left as it was, in box order
};

// Reads every box in its context and writes it again in newUnits; a box typed
// with an explicit unit keeps its value. planLength and foilLength (cm) are the
// board lengths the mid boxes are measured against. A box that cannot be read
// or shown keeps its text and adds an error; the other boxes go on.
PanelConversion ConvertPanelUnits(const PanelTexts& texts, DisplayUnits newUnits, double planLength,
                                  double foilLength);

// The message shown for a box that could not be converted.
Error convertUnitsError(std::string_view errorText, int code = 0);

}  // namespace kor::units
