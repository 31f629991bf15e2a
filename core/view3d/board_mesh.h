#pragma once
// The closed surface of the whole board from the 3D station tables, for the
// 3D view and for export: the fine deck and bottom halves of every station
// (s168a, s168b), the straight bottom from the tuck to the centre line at the
// station's rocker height, mirrored to the other side, stations joined by
// triangle strips.
//
// Model coordinates in cm: x across the board (positive on the side the
// tables describe), y up, z the station position xs. Every station is one
// closed ring: bottom centre, out along the bottom and round the rail on the
// +x side, over the deck, and back round the -x side. An end station with
// width is closed by a fan from its bottom centre; an end of no width (a
// pointed nose or pin tail) closes by itself, its two sides meeting on the
// centre plane. Points at the same position are one vertex, so the mesh is
// closed, every triangle faces outwards, and a station ring of no width adds
// no slivers.

#include "core/shapelib/shape3d.h"
#include "core/view3d/triangle_mesh.h"

namespace kor::view3d {

// Points per station ring: the bottom centre and both halves of both parts.
constexpr int kRingPoints = 1 + 4 * static_cast<int>(shapelib::FineHalf::size());

// Empty when the tables hold fewer than two stations.
TriangleMesh boardMesh(const shapelib::StationTables& tables);

}  // namespace kor::view3d
