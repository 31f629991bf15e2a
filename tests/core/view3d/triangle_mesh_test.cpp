#include "core/view3d/triangle_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace kor::view3d {
namespace {

// A unit right tetrahedron, faces wound outwards.
TriangleMesh tetrahedron() {
  return {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
          {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}}};
}

TEST(TriangleMesh, ClosedOrientedMeshPassesAndEveryFlawIsCaught) {
  EXPECT_TRUE(isClosedAndOriented(tetrahedron()));
  EXPECT_NEAR(signedVolume(tetrahedron()), 1.0 / 6.0, 1e-12);

  TriangleMesh open = tetrahedron();
  open.triangles.pop_back();
  EXPECT_FALSE(isClosedAndOriented(open));

  TriangleMesh flipped = tetrahedron();
  std::swap(flipped.triangles[3][0], flipped.triangles[3][1]);
  EXPECT_FALSE(isClosedAndOriented(flipped));

  TriangleMesh doubled = tetrahedron();
  doubled.triangles.push_back(doubled.triangles[0]);
  doubled.triangles.push_back({0, 1, 2});  // the same face the other way round
  EXPECT_FALSE(isClosedAndOriented(doubled));

  TriangleMesh inside = tetrahedron();
  for (auto& t : inside.triangles) std::swap(t[0], t[1]);
  EXPECT_TRUE(isClosedAndOriented(inside));  // consistent, but facing in
  EXPECT_NEAR(signedVolume(inside), -1.0 / 6.0, 1e-12);
}

TEST(TriangleMesh, WeldingMergesEqualPositionsAndDropsCollapsedTriangles) {
  // The tetrahedron with its apex stored twice (once as -0) and a sliver
  // whose two corners are the same point.
  TriangleMesh mesh{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-0.0f, 0, 1}},
                    {{0, 2, 1}, {0, 1, 4}, {0, 3, 2}, {1, 2, 3}, {1, 3, 4}}};
  EXPECT_FALSE(isClosedAndOriented(mesh));
  weldVertices(mesh);
  EXPECT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.triangles.size(), 4u);
  EXPECT_TRUE(isClosedAndOriented(mesh));
  EXPECT_NEAR(signedVolume(mesh), 1.0 / 6.0, 1e-12);
  for (const Vertex3& v : mesh.vertices) EXPECT_FALSE(std::signbit(v.x));
}

}  // namespace
}  // namespace kor::view3d
