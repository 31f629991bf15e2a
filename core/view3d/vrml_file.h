#pragma once
// The board as a VRML 2.0 (VRML97) world: a viewpoint from the side, two
// directional lights and nine IndexedFaceSet shapes of triangles that cover
// the board: the deck and the bottom on each side (21 points per station
// from the fine half sections), the deck centre strip, each rail edge, and
// on each side the straight V bottom from the tuck (point 20 of the fine
// bottom half) to the bottom centre at the station's rocker height. The ends
// are left open.
//
// Points are written (z, y, x): VRML's x runs along the board, y up, z across;
// cm. Numbers are the shortest text of the single value up to seven
// significant digits; lines end in CR LF; the file is UTF-8 (the designer's
// name is escaped for a VRML string).

#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/shapelib/shape3d.h"

namespace kor::view3d {

// The world as text; designerName is UTF-8.
std::string encodeVrml(const shapelib::StationTables& tables, std::string_view designerName);

// Writes it through the safe file writer.
Status writeVrmlFile(const std::filesystem::path& path, const shapelib::StationTables& tables,
                     std::string_view designerName);

// One number as the file writes it.
std::string vrmlNumber(float value);

}  // namespace kor::view3d
