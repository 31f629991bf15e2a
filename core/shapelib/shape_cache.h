#pragma once
// The compiled shape behind the record-taking entry points. Each thread keeps
// the last board it compiled; a call with an equal record reuses it, so a
// caller that evaluates the same board many times through the record
// functions pays for compiling once. Like the record functions themselves,
// this writes the tail curve coefficient and the curve's own angles at the
// stations whose angle is not typed into the record.

#include "core/board/board_record.h"
#include "core/shapelib/board_shape.h"

namespace kor::shapelib {

const BoardShape& compiledShape(board::BoardRecord& board);

}  // namespace kor::shapelib
