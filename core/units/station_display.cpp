/*
 * Converts between positions from the stern and the texts of the nose, mid and entry boxes.
 * Writing does the subtraction first and then formats a plain length, while the readers for
 * distances from the bow share one helper that undoes it. Entry boxes must be read in the mode
 * they were written in; mid boxes need no mode, because the text itself tells a percentage from an
 * offset.
 */
#include "core/units/station_display.h"

#include <cfloat>
#include <cmath>

#include "core/units/length_parse.h"

namespace kor::units {
namespace {

// boardLength - the typed short length, at single precision.
Result<float> fromBow(std::string_view text, double boardLength) {
  const auto distance = ParseLength(text, ParseContext::Short);
  if (!distance) return distance;
  const double position = boardLength - static_cast<double>(*distance);
  // The negated test also catches NaN, and it must come before the cast, since a double beyond
  // float range has no defined conversion. On a 200 cm board a typed 30 gives 170.
  if (!(std::fabs(position) <= FLT_MAX)) return parseLengthError("Overflow", kErrorOverflow);
  return static_cast<float>(position);
}

}  // namespace

std::string FormatNoseBox(DisplayUnits units, double nosePosition, double boardLength) {
  return FormatLength(units, LengthKind::Short, boardLength - nosePosition);
}

Result<float> ParseNoseBox(std::string_view text, double boardLength) {
  return fromBow(text, boardLength);
}

std::string FormatMidBox(DisplayUnits units, MidPointDisplay mode, MidStation station,
                         double midPosition, double boardLength) {
  if (mode == MidPointDisplay::Percent) {
    return station == MidStation::Plan
               ? FormatLength(units, LengthKind::PlanPercent, midPosition, boardLength, 0)
               : FormatLength(units, LengthKind::FoilPercent, midPosition, 0, boardLength);
  }
  // On a 200 cm board a mid point at 95 shows as -5.
  return FormatLength(units, LengthKind::Short, midPosition - boardLength / 2);
}

Result<float> ParseMidBox(std::string_view text, MidStation station, double boardLength) {
  return station == MidStation::Plan ? ParseLength(text, ParseContext::PlanMid, boardLength, 0)
                                     : ParseLength(text, ParseContext::FoilMid, 0, boardLength);
}

std::string FormatEntryBox(DisplayUnits units, EntryPointDisplay mode, double entryPosition,
                           double foilLength) {
  const double shown =
      mode == EntryPointDisplay::RelativeToBow ? foilLength - entryPosition : entryPosition;
  return FormatLength(units, LengthKind::Short, shown);
}

Result<float> ParseEntryBox(std::string_view text, EntryPointDisplay mode, double foilLength) {
  if (mode == EntryPointDisplay::RelativeToBow) return fromBow(text, foilLength);
  return ParseLength(text, ParseContext::Short);
}

}  // namespace kor::units
