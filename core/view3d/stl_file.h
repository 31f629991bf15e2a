#pragma once
// Binary STL of a mesh, for 3D printers, CAM programs and mesh tools.
//
// Layout: an 80-byte header (a text padded with zeros, never starting with
// "solid", which would mark a text STL), the triangle count (32-bit), then per
// triangle its unit normal and its three corners (little-endian 32-bit floats)
// and a zero 16-bit attribute count.
//
// The mesh is in model coordinates (cm; x across, y up, z along the board).
// The file is in millimetres with X along the board, measured from alongOrigin
// (the cm position along the board that z = 0 stands for), Y across and Z up:
// a turn of the axes, so triangles keep facing outwards.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/view3d/triangle_mesh.h"

namespace kor::view3d {

std::vector<std::uint8_t> encodeBinaryStl(const TriangleMesh& mesh, double alongOrigin,
                                          std::string_view header);

// Writes the encoded mesh through the safe file writer, so a failed write
// never leaves a damaged or partial file. Errors are file errors
// (core/files/file_error.h).
Status writeStlFile(const std::filesystem::path& path, const TriangleMesh& mesh, double alongOrigin,
                    std::string_view header);

}  // namespace kor::view3d
