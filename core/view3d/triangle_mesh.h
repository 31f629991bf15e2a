#pragma once
// TriangleMesh: an indexed triangle mesh with float positions, each position
// stored once, triangles wound counter-clockwise seen from outside.

#include <array>
#include <cstdint>
#include <vector>

namespace kor::view3d {

struct Vertex3 {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const Vertex3&) const = default;
};

using Triangle = std::array<std::uint32_t, 3>;

struct TriangleMesh {
  std::vector<Vertex3> vertices;
  std::vector<Triangle> triangles;
};

// Volume enclosed, from the signed tetrahedra on the origin: positive for a
// closed mesh whose triangles face outwards (units cubed).
double signedVolume(const TriangleMesh& mesh);

// True when every edge is shared by exactly two triangles that run along it
// in opposite directions: the mesh is closed and consistently oriented.
bool isClosedAndOriented(const TriangleMesh& mesh);

// Merges vertices at exactly the same position (0 and -0 alike) and drops the
// triangles that then have a repeated corner.
void weldVertices(TriangleMesh& mesh);

}  // namespace kor::view3d
