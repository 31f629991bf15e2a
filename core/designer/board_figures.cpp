#include "core/designer/board_figures.h"

#include <cmath>
#include <vector>

#include "core/shapelib/shape_library.h"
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
  const float foilLength = record.FoilPosition[board::kFoilBow];
  if (!std::isfinite(foilLength) || foilLength <= 0.1f || foilLength > 10000.0f) {
    return std::nullopt;
  }
  board::BoardRecord copy = record;
  std::vector<float> table(static_cast<std::size_t>(std::floor(foilLength * 10 + 10)) + 1);
  const float length = shapelib::Get2DCoord(copy, table, foilLength - 0.1f);
  if (!std::isfinite(length)) return std::nullopt;
  return length;
}

BoardFigureTexts boardFigureTexts(const board::BoardRecord& record, units::DisplayUnits units) {
  BoardFigureTexts texts;
  if (const auto volume = quickVolumeLitres(record)) {
    texts.volume = "Total Volume = " + text::formatNumber(*volume, "##0") + " litres";
  }
  if (const auto length = rockerLineLength(record)) {
    texts.length =
        "Length = " + units::FormatLength(units, units::LengthKind::Long, *length) + "  ";
  }
  return texts;
}

}  // namespace kor::designer
