/*
 * Checks the OBJ export by reading the written text back with a small parser and testing its
 * geometry, not its characters. A cube goes through encodeObj in memory, a board's mesh goes
 * through writeObjFile and a temporary folder, and a path into a missing folder must give an
 * error. The parsed indices stay 1-based as they are in the file, so each lookup in v or vn takes
 * one off.
 */
#include "core/interop/obj_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

#include "core/view3d/export_mesh.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::interop {
namespace {

// The file read back as a mesh tool reads it.
struct Obj {
  std::vector<std::array<double, 3>> v, vn;
  std::vector<std::array<std::array<int, 2>, 3>> f;  // (vertex, normal), 1-based
};

Obj parse(const std::string& text) {
  Obj obj;
  std::istringstream in(text);
  std::string kind;
  while (in >> kind) {
    if (kind == "v" || kind == "vn") {
      std::array<double, 3> p{};
      in >> p[0] >> p[1] >> p[2];
      (kind == "v" ? obj.v : obj.vn).push_back(p);
    } else if (kind == "f") {
      std::array<std::array<int, 2>, 3> face{};
      for (auto& corner : face) {
        std::string word;
        in >> word;
        // A corner is written vertex//normal with no texture index between: "3//5" splits at
        // position 1 into 3 and, two characters further on, 5.
        const auto slashes = word.find("//");
        corner = {std::stoi(word.substr(0, slashes)), std::stoi(word.substr(slashes + 2))};
      }
      obj.f.push_back(face);
    } else {
      // The rest of a line with another keyword is dropped, so that its words are not taken for
      // keywords themselves.
      std::string rest;
      std::getline(in, rest);
    }
  }
  return obj;
}

// A 1 cm cube, faces outwards: every corner is on three faces at right
// angles, so no normal is shared across an edge.
view3d::TriangleMesh cube() {
  view3d::TriangleMesh m;
  // Bit 0 of i is x, bit 1 is y and bit 2 is z, so corner 5 (binary 101) is at (1, 0, 1).
  for (int i = 0; i < 8; ++i) {
    m.vertices.push_back({static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1),
                          static_cast<float>((i >> 2) & 1)});
  }
  m.triangles = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                 {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  return m;
}

TEST(ObjFile, CreasesKeepEachFacesNormal) {
  ObjCounts counts;
  const Obj obj = parse(encodeObj(cube(), 0.0, "cube", &counts));
  EXPECT_EQ(obj.v.size(), 8u);
  // The two triangles of a side share one normal, while a corner position serves three sides.
  EXPECT_EQ(obj.vn.size(), 6u);
  ASSERT_EQ(obj.f.size(), 12u);
  EXPECT_EQ(counts.normals, 6u);
  for (const auto& face : obj.f) {
    const auto& a = obj.v[face[0][0] - 1];
    const auto& b = obj.v[face[1][0] - 1];
    const auto& c = obj.v[face[2][0] - 1];
    const std::array<double, 3> e1{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const std::array<double, 3> e2{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    // The cross product of two edges points the way the corners wind. Comparing it with the
    // written normal, sign included, catches a face turned inside out.
    const std::array<double, 3> n{e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                  e1[0] * e2[1] - e1[1] * e2[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (const auto& corner : face) {
      const auto& normal = obj.vn[corner[1] - 1];
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(normal[k], n[k] / length, 1e-4);
    }
  }
}

// The board's mesh: positions once each, in mm with X along the board,
// smooth normals shared by neighbouring corners, and the enclosed volume of
// the faces as written equal to the mesh's (so the turn of the axes keeps
// the faces outwards).
TEST(ObjFile, BoardMeshSharesPositionsAndNormals) {
  const auto mesh = view3d::boardExportMesh(testing::shortboard(), 3);
  ASSERT_TRUE(mesh);
  testing::TempFolder folder;
  const auto counts =
      writeObjFile(folder / "board.obj", mesh->mesh, mesh->alongOrigin, mesh->header);
  ASSERT_TRUE(counts);
  const auto bytes = testing::readAll(folder / "board.obj");
  const Obj obj = parse(std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(obj.v.size(), mesh->mesh.vertices.size());
  EXPECT_EQ(obj.f.size(), mesh->mesh.triangles.size());
  // Without sharing there would be three normals a triangle, about six a vertex on a closed mesh.
  EXPECT_LT(obj.vn.size(), obj.v.size() * 3 / 2);
  double volume = 0.0, minX = 1e9;
  for (const auto& face : obj.f) {
    const auto& a = obj.v[face[0][0] - 1];
    const auto& b = obj.v[face[1][0] - 1];
    const auto& c = obj.v[face[2][0] - 1];
    // A sixth of a · (b × c) is the signed volume between the origin and the face. Over a closed
    // mesh the parts outside the body cancel.
    volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
               a[2] * (b[0] * c[1] - b[1] * c[0])) /
              6.0;
    for (const auto& corner : face) {
      const auto& n = obj.vn[corner[1] - 1];
      EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0, 1e-3);
    }
  }
  for (const auto& p : obj.v) minX = std::min(minX, p[0]);
  EXPECT_NEAR(minX, 0.0, 0.01);
  // The file is in mm and the mesh in cm, hence the factor of 1000 between the volumes.
  EXPECT_NEAR(volume / 1e3, view3d::signedVolume(mesh->mesh),
              1e-4 * view3d::signedVolume(mesh->mesh));
}

TEST(ObjFile, AMissingFolderWritesNothing) {
  testing::TempFolder folder;
  const auto counts = writeObjFile(folder / "none" / "board.obj", cube(), 0.0, "cube");
  ASSERT_FALSE(counts);
  EXPECT_EQ(counts.error().message, "That path doesn't exist.");
}

}  // namespace
}  // namespace kor::interop
