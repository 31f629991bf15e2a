/*
 * Turns the three datum distances into box texts and back; both directions use the same order, so
 * text i belongs to field i.
 */
#include "core/designer/datum_positions.h"

#include "core/units/length_parse.h"

namespace kor::designer {

std::array<std::string, 3> datumTexts(const DatumPositions& datums, units::DisplayUnits units) {
  const auto text = [units](float cm) {
    return units::FormatLength(units, units::LengthKind::Short, cm);
  };
  return {text(datums.planFromTail), text(datums.planFromNose), text(datums.foilAboveZero)};
}

Result<DatumPositions> readDatumPositions(const std::array<std::string, 3>& typed,
                                          const std::array<std::string, 3>& shown,
                                          const DatumPositions& current) {
  DatumPositions read = current;
  float* const fields[] = {&read.planFromTail, &read.planFromNose, &read.foilAboveZero};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // The shown text may be rounded, so parsing an untouched box could shift its value.
    if (typed[i] == shown[i]) continue;
    const Result<float> length = units::ParseLength(typed[i], units::ParseContext::Short);
    // Fields already parsed sit in the local copy and are dropped with it.
    if (!length) return length.error();
    *fields[i] = *length;
  }
  return read;
}

}  // namespace kor::designer
