#pragma once
// The compared board in the 3D view: its model built like the current
// board's and moved along the board so it lies where the alignment lays it
// over the current one (the 2D views' ghost, in three dimensions).

#include <optional>

#include "core/board/board_record.h"
#include "core/designer/compare_ghost.h"
#include "core/shapelib/shape3d.h"
#include "core/view3d/board_model.h"

namespace kor::designer {

// The ghost's model in the coordinates of the current board's model (whose
// station tables are `currentTables`), at the view's detail level; none when
// nothing is compared or the compared board cannot be sampled.
std::optional<view3d::BoardModel> ghostModel(const board::BoardRecord& current,
                                             const shapelib::StationTables& currentTables,
                                             const CompareGhost& ghost, int detail);

}  // namespace kor::designer
