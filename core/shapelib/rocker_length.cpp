#include "core/shapelib/rocker_length.h"

#include <cmath>
#include <vector>

#include "core/shapelib/shape_library.h"

namespace kor::shapelib {

std::optional<double> rockerLineLength(const board::BoardRecord& record) {
  const float foilLength = record.FoilPosition[board::kFoilBow];
  if (!std::isfinite(foilLength) || foilLength <= 0.1f || foilLength > 10000.0f) {
    return std::nullopt;
  }
  // The engine writes its tail curve coefficient back into the record it is
  // given: the length is a question about the board, so it works on a copy.
  board::BoardRecord copy = record;
  std::vector<float> table(static_cast<std::size_t>(std::floor(foilLength * 10 + 10)) + 1);
  const float length = Get2DCoord(copy, table, foilLength - 0.1f);
  if (!std::isfinite(length)) return std::nullopt;
  return length;
}

}  // namespace kor::shapelib
