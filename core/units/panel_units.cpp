/*
 * Every box goes through one lambda that parses its text to a length in cm and formats that length
 * back into the same string. The work is done on a copy of the caller's texts, so a failed box
 * simply keeps what it held. Failures are collected instead of stopping the run, in the order of
 * the convert calls.
 */
#include "core/units/panel_units.h"

#include "core/units/length_parse.h"

namespace kor::units {

Error convertUnitsError(std::string_view errorText, int code) {
  return Error{
      "There has been an error converting from 1 unit type to another. Please check all "
      "measurements entered and remember to include either 'Ft' and 'In' or 'cm' or 'in' or "
      "'%'. This error cannot be corrected, the error was '" +
          std::string(errorText) + "'.",
      "K.O.R. Error", code};
}

PanelConversion ConvertPanelUnits(const PanelTexts& texts, DisplayUnits newUnits, double planLength,
                                  double foilLength) {
  PanelConversion result{texts, {}};
  PanelTexts& out = result.texts;
  // Overwrites the box only after both reading and formatting succeed, so no box is left half
  // converted.
  const auto convert = [&](std::string& box, ParseContext context, LengthKind kind) {
    const auto value = readLength(box, context, planLength, foilLength);
    if (!value) {
      result.errors.push_back(convertUnitsError(value.error().message, value.error().code));
      return;
    }
    const auto text = tryFormatLength(newUnits, kind, *value, planLength, foilLength);
    if (!text) {
      result.errors.push_back(convertUnitsError(text.error().message, text.error().code));
      return;
    }
    box = *text;
  };
  const bool percent = texts.midDisplay == MidPointDisplay::Percent;

  convert(out.planTail, ParseContext::Short, LengthKind::Short);
  convert(out.planNose, ParseContext::Short, LengthKind::Short);
  convert(out.planStern, ParseContext::Short, LengthKind::Short);
  // The mid boxes below are still measured against the planLength argument, not the value read
  // here.
  convert(out.planLength, ParseContext::Long, LengthKind::Long);
  // In relative mode a mid box holds an offset, converted as a plain length.
  convert(out.planMid, percent ? ParseContext::PlanMid : ParseContext::Short,
          percent ? LengthKind::PlanPercent : LengthKind::Short);
  // With percentages the context must give a position from the stern, as "50%" of a 200 cm board
  // is 100 cm. In relative mode such a context would add half the board to the offset.
  convert(out.foilMid, percent ? ParseContext::FoilMid : ParseContext::Long,
          percent ? LengthKind::FoilPercent : LengthKind::Short);
  convert(out.foilEntry, ParseContext::Long, LengthKind::Short);
  for (std::string& box : out.widths) convert(box, ParseContext::Short, LengthKind::Short);
  // Unused winger boxes keep their text and cannot add errors.
  if (texts.hasWingers) {
    for (std::string& box : out.wingers) convert(box, ParseContext::Short, LengthKind::Short);
  }
  for (std::string& box : out.rockerLifts) convert(box, ParseContext::Short, LengthKind::Short);
  convert(out.foilTail, ParseContext::Short, LengthKind::Short);
  convert(out.foilNose, ParseContext::Short, LengthKind::Short);
  convert(out.foilLength, ParseContext::Long, LengthKind::Long);
  for (std::string& box : out.thicknesses) convert(box, ParseContext::Short, LengthKind::Short);
  return result;
}

}  // namespace kor::units
