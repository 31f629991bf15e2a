/*
 * Steps a length by going from text to centimetres and back: the box text is the only state, so
 * each click starts from what the last one displayed. Parse errors pass through unchanged, while
 * later failures are reworded by stepLengthError.
 */
#include "core/units/step_length.h"

#include <cfloat>
#include <cmath>

namespace kor::units {

Error stepLengthError(std::string_view errorText, int code) {
  return Error{
      "There has been an error updating a board dimension. This error cannot be corrected, the "
      "error was '" +
          std::string(errorText) + "'.",
      "K.O.R. Error", code};
}

Result<std::string> StepLength(int steps, ParseContext context, std::string_view boxText,
                               double multiplier, DisplayUnits units, MidPointDisplay midDisplay,
                               double planLength, double foilLength) {
  const auto current = ParseLength(boxText, context, planLength, foilLength);
  if (!current) return current.error();
  const double click = units == DisplayUnits::Imperial ? 0.3175 : 0.1;
  const double next = static_cast<double>(*current) + multiplier * steps * click;
  // The negated test also catches NaN, and it must precede the cast, which is undefined beyond
  // float range.
  if (!(std::fabs(next) <= FLT_MAX)) return stepLengthError("Overflow", kErrorOverflow);
  // The new value is a stored length: single precision.
  const double v = static_cast<float>(next);

  Result<std::string> text = std::string();
  switch (context) {
    case ParseContext::Long:
      // Three decimals of a metre keep a 0.1 cm click visible: 172.1 gives "1.721m", where
      // LengthKind::Long would give "1.72m" and lose it.
      text = tryFormatPanelLength(units, v);
      break;
    case ParseContext::Short:
      text = tryFormatLength(units, LengthKind::Short, v);
      break;
    case ParseContext::PlanMid:
      // The offset form undoes the parse: with planLength 180, "5cm" reads as 95, steps to 95.1
      // and shows "5.10cm".
      text = midDisplay == MidPointDisplay::Percent
                 ? tryFormatLength(units, LengthKind::PlanPercent, v, planLength, foilLength)
                 : tryFormatLength(units, LengthKind::Short, v - planLength / 2);
      break;
    case ParseContext::FoilMid:
      text = midDisplay == MidPointDisplay::Percent
                 ? tryFormatLength(units, LengthKind::FoilPercent, v, planLength, foilLength)
                 : tryFormatLength(units, LengthKind::Short, v - foilLength / 2);
      break;
  }
  if (!text) return stepLengthError(text.error().message, text.error().code);
  return text;
}

}  // namespace kor::units
