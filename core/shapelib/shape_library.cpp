#include "core/shapelib/shape_library.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/rocker_scan.h"
#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {

float PLANFUNC(board::BoardRecord& board, float x) {
  return static_cast<float>(compiledShape(board).planHalfWidth(x));
}

float DECKFUNC(board::BoardRecord& board, float x) {
  return static_cast<float>(compiledShape(board).deck(x));
}

float ROCKERFUNC(board::BoardRecord& board, float x, int /*unused*/) {
  return static_cast<float>(compiledShape(board).rocker(x));
}

float V_FUNC(board::BoardRecord& board, float x) {
  return static_cast<float>(compiledShape(board).vAngleDegrees(x));
}

void RailProfile(board::BoardRecord& board, float x, board::RailShape& shape) {
  shape = compiledShape(board).rail(x);
}

namespace {
constexpr double kTableStep = 0.1;  // cm between Get2DCoord table entries
}  // namespace

float Get2DCoord(board::BoardRecord& board, std::span<float> table, float x) {
  const BoardShape& shape = compiledShape(board);
  const double stern = shape.stern();
  // Signed length from the stern to the first entry (position 0).
  double s = stern <= 0.0 ? shape.rockerLength(stern, 0.0) : -stern;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const double xi = static_cast<double>(i) / 10.0;
    if (i > 0) {
      const double prev = static_cast<double>(i - 1) / 10.0;
      s += xi <= stern ? 0.1
                       : (prev < stern ? shape.rockerLength(stern, xi) + (stern - prev)
                                       : shape.rockerLength(prev, xi));
    }
    table[i] = static_cast<float>(s);
  }
  double at = std::isfinite(x) ? static_cast<double>(x) : stern;
  // Callers pass the last table step inside the board (the foil length less
  // 0.1 cm) and want the length over the whole rocker: from there on the
  // line runs to the bow. Beyond the bow it goes on flat, as the table does.
  const double bow = shape.foilLength();
  if (at >= bow - kTableStep - 1e-4) at = std::max(at, bow);
  return static_cast<float>(at >= stern ? shape.rockerLength(stern, at) : at - stern);
}

float ScanRocker(board::BoardRecord& board, float lift, board::Integer forward, float step) {
  const auto scan = scanRocker(compiledShape(board), lift, board::isSet(forward), step);
  if (!scan.ok() || !scan->found) return -1.0f;
  return static_cast<float>(scan->x);
}

}  // namespace kor::shapelib
