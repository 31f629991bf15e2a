#pragma once
// Reading what the user typed to a scaling command: a percentage ("110",
// "110%"), or for the length, width and thickness a new measurement with its
// units ("60cm", "7ft 2in"), which becomes the percentage of the board's
// present value at the reference station. Text that cannot be read, 0 and
// negative values are refused with a message; nothing is scaled then.

#include <string_view>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/scaling/scale_dimension.h"

namespace kor::scaling {

// True when the text carries a unit (cm, in, ft, m, mm), so it is read as a
// measurement rather than a percentage. The rocker takes percentages only.
bool isMeasurement(std::string_view text, ScaleDimension dimension);

// The percentage the typed text asks for; `station` is the reference for a
// measurement (referenceStation(dimension) unless the user chose one).
Result<double> readScaleAnswer(std::string_view text, const board::BoardRecord& board,
                               ScaleDimension dimension, int station);
inline Result<double> readScaleAnswer(std::string_view text, const board::BoardRecord& board,
                                      ScaleDimension dimension) {
  return readScaleAnswer(text, board, dimension, referenceStation(dimension));
}

// The percentage that makes the value at `station` equal `measurement` (cm).
Result<double> percentForMeasurement(double measurement, const board::BoardRecord& board,
                                     ScaleDimension dimension, int station);

}  // namespace kor::scaling
