/*
 * Encodes meshes as binary STL and reads the bytes back with a small decoder, so that closure,
 * volume and extent are judged on what the file holds. STL stores three full corners per triangle
 * and no shared vertices, so the decoder has to rebuild the sharing before closure can be tested.
 * A hand-made tetrahedron fixes the exact byte layout, a sampled board tests real size, and a
 * temporary folder shows what writing leaves on disk.
 */
#include "core/view3d/stl_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "core/files/file_error.h"
#include "core/shapelib/shape3d.h"
#include "core/view3d/board_mesh.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::view3d {
namespace {

std::uint32_t readU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Little-endian. The top byte is made unsigned first, because a byte of 0x80 or more promoted to
  // int would land in the sign bit.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
float readFloat(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::bit_cast<float>(readU32(b, at));
}

// Reads a binary STL the way mesh tools do: corners at the same position are
// one vertex.
TriangleMesh decodeStl(const std::vector<std::uint8_t>& bytes) {
  TriangleMesh mesh;
  std::map<std::tuple<float, float, float>, std::uint32_t> index;
  const std::uint32_t count = readU32(bytes, 80);
  for (std::uint32_t t = 0; t < count; ++t) {
    Triangle tri{};
    for (int k = 0; k < 3; ++k) {
      // A record is 50 bytes: a 12-byte normal, three 12-byte corners and two attribute bytes.
      // Corner 2 of triangle 1 starts at 84 + 50 + 12 + 24 = 170.
      const std::size_t at = 84 + 50 * t + 12 + 12 * k;
      const auto key =
          std::make_tuple(readFloat(bytes, at), readFloat(bytes, at + 4), readFloat(bytes, at + 8));
      // The size is taken before the push below, so a new position gets the index it is about to
      // fill; a known position keeps its first index.
      auto [it, added] = index.emplace(key, static_cast<std::uint32_t>(mesh.vertices.size()));
      if (added) mesh.vertices.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key)});
      tri[k] = it->second;
    }
    mesh.triangles.push_back(tri);
  }
  return mesh;
}

TriangleMesh shortboardMesh(shapelib::StationTables& tables) {
  // The tables go back to the caller as well, because the encoder needs their origin along with
  // the mesh.
  tables = shapelib::sampleStations(shapelib::BoardShape(testing::shortboard()), 1);
  return boardMesh(tables);
}

TEST(StlFile, LaysOutHeaderCountNormalsAndCornersInMillimetres) {
  const TriangleMesh mesh{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                          {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}}};
  // The origin 5 is added to z before scaling, so vertex 3 at z = 1 lands at X = (1 + 5) x 10 =
  // 60.
  const auto bytes = encodeBinaryStl(mesh, 5.0, "solid looking header");
  ASSERT_EQ(bytes.size(), 80u + 4u + 4u * 50u);
  // Readers take a file that starts with "solid" for the text form of STL, so even a header asking
  // for that word must not begin with it.
  EXPECT_NE(std::memcmp(bytes.data(), "solid", 5), 0);
  EXPECT_EQ(readU32(bytes, 80), 4u);
  // Triangle 1 (0, 1, 3): model (x across, y up, z along) becomes X along
  // from the origin, Y across, Z up, times 10.
  const std::size_t t1 = 84 + 50;
  const float expected[3][3] = {{50, 0, 0}, {50, 10, 0}, {60, 0, 0}};
  for (int k = 0; k < 3; ++k) {
    for (int c = 0; c < 3; ++c)
      EXPECT_FLOAT_EQ(readFloat(bytes, t1 + 12 + 12 * k + 4 * c), expected[k][c]);
  }
  // Its unit normal follows the winding: down, out of the tetrahedron.
  EXPECT_FLOAT_EQ(readFloat(bytes, t1), 0.0f);
  EXPECT_FLOAT_EQ(readFloat(bytes, t1 + 4), 0.0f);
  EXPECT_FLOAT_EQ(readFloat(bytes, t1 + 8), -1.0f);
  EXPECT_EQ(bytes[t1 + 48], 0);
  EXPECT_EQ(bytes[t1 + 49], 0);
  // The turn of the axes keeps the volume's sign.
  EXPECT_NEAR(signedVolume(decodeStl(bytes)), 1000.0 / 6.0, 1e-3);
}

TEST(StlFile, MeshToolsSeeTheBoardClosedWithItsVolume) {
  shapelib::StationTables tables;
  const TriangleMesh mesh = shortboardMesh(tables);
  const TriangleMesh read = decodeStl(encodeBinaryStl(mesh, tables.origin, "board"));
  // An equal count means that no two separate vertices fell together when rounded to the file's
  // floats.
  EXPECT_EQ(read.vertices.size(), mesh.vertices.size());
  EXPECT_TRUE(isClosedAndOriented(read));
  // Ten times in each direction makes the volume 1000 times larger; the tolerance is relative, one
  // part in 100,000.
  EXPECT_NEAR(signedVolume(read), 1000.0 * signedVolume(mesh), 1e-5 * 1000.0 * signedVolume(mesh));
  // Along the board from the stern.
  float lo = 1e9f, hi = -1e9f;
  for (const Vertex3& v : read.vertices) {
    lo = std::min(lo, v.x);
    hi = std::max(hi, v.x);
  }
  EXPECT_NEAR(lo, 0.0f, 1e-3f);
  EXPECT_NEAR(hi, 1828.8f, 1e-2f);
}

TEST(StlFile, WritesThroughATemporaryFileAndReplacesTheOldOne) {
  testing::TempFolder folder;
  shapelib::StationTables tables;
  const TriangleMesh mesh = shortboardMesh(tables);
  const auto path = folder / "board.stl";
  testing::writeAll(path, std::vector<std::uint8_t>(10, 'x'));
  ASSERT_TRUE(writeStlFile(path, mesh, tables.origin, "board").ok());
  EXPECT_EQ(testing::readAll(path), encodeBinaryStl(mesh, tables.origin, "board"));
  EXPECT_EQ(folder.names(), std::set<std::string>{"board.stl"});

  const Status missing = writeStlFile(folder / "no folder" / "board.stl", mesh, 0.0, "");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(files::fileErrorKind(missing.error()), files::FileErrorKind::PathNotFound);
  const Status onFolder = writeStlFile(folder.path(), mesh, 0.0, "");
  EXPECT_FALSE(onFolder.ok());
  // Neither failed write may leave anything in the folder or disturb the board already there.
  EXPECT_EQ(folder.names(), std::set<std::string>{"board.stl"});
}

}  // namespace
}  // namespace kor::view3d
