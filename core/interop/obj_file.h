#pragma once
// Wavefront OBJ of a mesh, for renderers and mesh tools: each position once
// ("v"), each normal once ("vn"), triangles as "f v//vn" corners.
//
// Normals are smooth across the board's surface and break at a crease (an
// end face against the deck or bottom): a corner takes the mean normal of the
// triangles round its vertex that turn less than kCreaseDegrees from its own
// triangle, weighed by their area.
//
// The frame is the STL's (stl_file.h): millimetres, X along the board from
// the stern, Y across, Z up.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/view3d/triangle_mesh.h"

namespace kor::interop {

inline constexpr double kCreaseDegrees = 50.0;

struct ObjCounts {
  std::size_t vertices = 0, normals = 0, triangles = 0;
};

// alongOrigin: the cm position along the board that the mesh's z = 0 stands
// for. comment: one line for the file's header (ASCII).
std::string encodeObj(const view3d::TriangleMesh& mesh, double alongOrigin,
                      std::string_view comment, ObjCounts* counts = nullptr);

// Through the safe file writer.
Result<ObjCounts> writeObjFile(const std::filesystem::path& path, const view3d::TriangleMesh& mesh,
                               double alongOrigin, std::string_view comment);

}  // namespace kor::interop
