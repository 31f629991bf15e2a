#pragma once
// SampleBoard3D: the station tables of a board for the 3D view and the VRML
// export. The tables must be usable as they stand: at least one station,
// positions in order, every number finite. A board the engine cannot sample
// gives the error the designer shows, and the view or the export stops there;
// the program goes on.

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/shapelib/shape3d.h"

namespace kor::view3d {

// The detail levels the options offer: 1 lowest, 3 medium, 5 highest.
inline constexpr int kDefaultDetailLevel = 1;

Result<shapelib::StationTables> SampleBoard3D(const board::BoardRecord& board, int detail);

// The checks above on tables already sampled.
Status checkStationTables(const shapelib::StationTables& tables);

}  // namespace kor::view3d
