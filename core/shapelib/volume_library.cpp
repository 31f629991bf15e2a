/*
 * Compiles the board record into a shape, hands that to the integral functions and casts their
 * results to float for callers holding only a record.
 */
#include "core/shapelib/volume_library.h"

#include "core/shapelib/board_integrals.h"
#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {

float QuickVolume(board::BoardRecord& board) {
  return static_cast<float>(quickVolume(compiledShape(board)));
}

float Volume(board::BoardRecord& board, std::span<float> xs, std::span<float> vols, int last) {
  // last is an index but the callee takes a count: 100 asks for 101 points, so both spans need
  // that many elements.
  return static_cast<float>(volumeDistribution(compiledShape(board), xs, vols, last + 1));
}

void SurfArea(board::BoardRecord& board, float from, float to, std::span<float> xs,
              std::span<float> a1, std::span<float> a2, std::span<float> a3, int last,
              std::span<float, 3> areas) {
  const SurfaceAreas totals =
      areaDistribution(compiledShape(board), from, to, xs, a1, a2, a3, last + 1);
  // The tables are already filled; only the totals are copied here.
  areas[0] = static_cast<float>(totals.total);
  areas[1] = static_cast<float>(totals.deck);
  areas[2] = static_cast<float>(totals.planing);
}

float StringVol(board::BoardRecord& board) {
  const BoardShape& shape = compiledShape(board);
  return static_cast<float>(stringerVolume(shape, board.StringerThickness));
}

}  // namespace kor::shapelib
