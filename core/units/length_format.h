#pragma once
// Lengths for display. Every length inside the programs is in centimetres;
// the user sees them in metric or imperial units.

#include <string>

#include "core/result.h"

namespace kor::units {

// The display unit system (the setting "Units" holds 0 or 1).
enum class DisplayUnits : int { Metric = 0, Imperial = 1 };

// How a length is shown.
enum class LengthKind : int {
  Short = 1,        // widths, thicknesses, lifts, stations: "####0.00" cm or "##0.000" in
  Long = 2,         // board lengths: "##0.00" m, or feet and inches "8ft 0.5in"
  PlanPercent = 3,  // plan mid station: "#0.00%" of the plan length
  FoilPercent = 4,  // foil mid station: "#0.00%" of the foil length
};

// Formats a length in centimetres. planLength and foilLength (cm) are used only
// by the percent kinds. The value is taken at single precision, as lengths are
// stored. Long imperial lengths round the total inches to 0.1 before splitting
// off the feet (243.8 cm is "8ft 0.0in"); whole feet of 0 print nothing, so a
// length below a foot reads "ft 6.0in", and a negative one below a foot reads
// "-0ft 6.0in" so that it parses back. A percent of a zero length, or a value
// beyond single precision, shows "NaN", "Inf" or "-Inf" in place of the number.
std::string FormatLength(DisplayUnits units, LengthKind kind, double value, double planLength = 0,
                         double foilLength = 0);

// A board length in a panel box: as LengthKind::Long, but metric to the
// millimetre ("1.721m"), so a box shows the length to 0.1 cm as the imperial
// form shows it to 0.1 in.
std::string FormatPanelLength(DisplayUnits units, double value);

// As FormatPanelLength, but a value that is not a finite single-precision
// number is the error "Overflow".
Result<std::string> tryFormatPanelLength(DisplayUnits units, double value);

// As FormatLength, but a text that cannot show the value is an error:
// "Division by zero" for a percent of a zero length, "Overflow" for a value
// that is not a finite single-precision number.
Result<std::string> tryFormatLength(DisplayUnits units, LengthKind kind, double value,
                                    double planLength = 0, double foilLength = 0);

}  // namespace kor::units
