/*
 * Hands out a reference to the thread's one cached shape, which compiling a different board on
 * that thread overwrites.
 */
#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {

namespace {
struct Cache {
  bool valid = false;
  board::BoardRecord key{};
  BoardShape shape;
};
}  // namespace

const BoardShape& compiledShape(board::BoardRecord& board) {
  thread_local Cache cache;
  if (!cache.valid || !(cache.key == board)) {
    cache.shape = BoardShape(board);
    board.TailCurveFactor = static_cast<float>(cache.shape.tailCurveFactor());
    cache.shape.writeCurveAngles(board);
    // Copied after the write-backs, so the record as the caller now holds it matches next time.
    cache.key = board;
    cache.valid = true;
  }
  return cache.shape;
}

}  // namespace kor::shapelib
