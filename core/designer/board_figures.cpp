#include "core/designer/board_figures.h"

#include <cmath>

#include "core/shapelib/rocker_length.h"
#include "core/shapelib/volume_library.h"
#include "core/text/number_format.h"

namespace kor::designer {

// The engine writes its tail curve coefficient back into the record it is
// given; the figures are questions about the board, so they work on a copy
// and leave the working record to the recalculation.

std::optional<double> quickVolumeLitres(const board::BoardRecord& record) {
  board::BoardRecord copy = record;
  const float litres = shapelib::QuickVolume(copy);
  if (!std::isfinite(litres)) return std::nullopt;
  return litres;
}

std::optional<double> rockerLineLength(const board::BoardRecord& record) {
  return shapelib::rockerLineLength(record);
}

BoardFigureTexts boardFigureTexts(const board::BoardRecord& record, units::DisplayUnits units) {
  BoardFigureTexts texts;
  if (const auto volume = quickVolumeLitres(record)) {
    texts.volume = "Total Volume = " + text::formatNumber(*volume, "##0.0") + " litres";
  }
  if (const auto length = rockerLineLength(record)) {
    texts.length =
        "Length = " + units::FormatLength(units, units::LengthKind::Long, *length) + "  ";
  }
  return texts;
}

}  // namespace kor::designer
