#include "core/view3d/board_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "core/shapelib/board_integrals.h"
#include "core/shapelib/knot_layout.h"
#include "tests/support/test_boards.h"

namespace kor::view3d {
namespace {

using shapelib::BoardShape;

struct NamedBoard {
  std::string name;
  board::BoardRecord record;
};

// The test boards, their variants with other ends, and every bundled blank.
std::vector<NamedBoard> boards() {
  using namespace kor::testing;
  std::vector<NamedBoard> list{{"shortboard", shortboard()}, {"box", boxBoard()}};

  NamedBoard pin{"pin tail and blunt nose", shortboard()};
  pin.record.PlanWidth[0] = 0.0f;   // the outline starts at a point
  pin.record.PlanWidth[4] = 12.0f;  // and ends square
  shapelib::placeKnots(pin.record);
  handlesOnKnots(pin.record);
  list.push_back(pin);

  // In 2D scale mode an outline shorter than the rocker line leaves the last
  // centimetres without width.
  NamedBoard flat{"2D scale, short outline", shortboard()};
  flat.record.ScaleMode3D = board::kFalse;
  flat.record.PlanPosition[4] -= 4.0f;
  flat.record.PlanPosition[3] -= 4.0f;
  shapelib::placeKnots(flat.record);
  handlesOnKnots(flat.record);
  list.push_back(flat);

  NamedBoard vee{"deep V", shortboard()};
  vee.record.VMaxAngle = 12.0f;
  vee.record.VEnd = 150.0f;
  list.push_back(vee);

  for (const auto& entry : std::filesystem::directory_iterator(KOR_SOURCE_DIR "/data/blanks")) {
    auto record = board::LoadBoardFile(entry.path());
    if (record) list.push_back({entry.path().filename().string(), *record});
  }
  return list;
}

TEST(BoardMesh, IsClosedFacesOutwardsAndHoldsTheBoardsVolume) {
  const auto list = boards();
  ASSERT_GE(list.size(), 10u);  // the bundled blanks were found
  for (const auto& [name, record] : list) {
    const BoardShape shape(record);
    const double volume = shapelib::quickVolume(shape) * 1000.0;  // cm³
    for (const int detail : {1, 3, 5}) {
      SCOPED_TRACE(name + ", detail " + std::to_string(detail));
      const TriangleMesh mesh = boardMesh(shapelib::sampleStations(shape, detail));
      ASSERT_FALSE(mesh.triangles.empty());
      EXPECT_TRUE(isClosedAndOriented(mesh));
      const double enclosed = signedVolume(mesh);
      EXPECT_GT(enclosed, 0.0);
      // Chords always cut a little off a convex section.
      EXPECT_LE(enclosed, volume * 1.0001);
      EXPECT_NEAR(enclosed, volume, (detail == 5 ? 0.002 : 0.005) * volume);
    }
  }
}

TEST(BoardMesh, PointedNoseEndsInAnEdgeAndASquareTailInAFlatCap) {
  const BoardShape shape(testing::shortboard());
  const shapelib::StationTables tables = shapelib::sampleStations(shape, 1);
  const TriangleMesh mesh = boardMesh(tables);
  const float stern = tables.xs.front(), bow = tables.xs.back();
  int atStern = 0;
  for (const Vertex3& v : mesh.vertices) {
    if (v.z == bow) {
      EXPECT_EQ(v.x, 0.0f);  // the two sides meet on the centre plane
    }
    if (v.z == stern) ++atStern;
  }
  // The stern ring: bottom centre, the deck centre and 2 x 40 points, all
  // distinct, closed by a fan from the bottom centre facing backwards.
  EXPECT_EQ(atStern, 82);
  int capTriangles = 0;
  for (const Triangle& t : mesh.triangles) {
    const Vertex3 &a = mesh.vertices[t[0]], &b = mesh.vertices[t[1]], &c = mesh.vertices[t[2]];
    if (a.z == stern && b.z == stern && c.z == stern) {
      ++capTriangles;
      const double nz = static_cast<double>(b.x - a.x) * (c.y - a.y) -
                        static_cast<double>(b.y - a.y) * (c.x - a.x);
      EXPECT_LE(nz, 0.0);
    }
  }
  EXPECT_EQ(capTriangles, 82 - 2);
}

TEST(BoardMesh, BoxIsItsLengthWidthAndThickness) {
  const BoardShape shape(testing::boxBoard());
  const shapelib::StationTables tables = shapelib::sampleStations(shape, 3);
  const TriangleMesh mesh = boardMesh(tables);
  float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
  for (const Vertex3& v : mesh.vertices) {
    const float p[3] = {v.x, v.y, v.z};
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], p[k]);
      hi[k] = std::max(hi[k], p[k]);
    }
  }
  EXPECT_FLOAT_EQ(hi[0] - lo[0], 50.0f);
  EXPECT_FLOAT_EQ(hi[1] - lo[1], 6.0f);
  EXPECT_FLOAT_EQ(hi[2] - lo[2], 200.0f);
  // The section's corners are mesh vertices: nothing is cut off.
  EXPECT_NEAR(signedVolume(mesh), 60000.0, 0.0001 * 60000.0);
}

TEST(BoardMesh, NeedsTwoStations) {
  shapelib::StationTables one = shapelib::sampleStations(BoardShape(testing::boxBoard()), 1);
  for (auto* v : {&one.xs, &one.rocker, &one.plan, &one.deck, &one.sizes}) v->resize(1);
  one.s168a.resize(1);
  one.s168b.resize(1);
  EXPECT_TRUE(boardMesh(one).triangles.empty());
  EXPECT_TRUE(boardMesh(shapelib::StationTables{}).vertices.empty());
}

// Area of the mesh's sides: every triangle but those of the end caps (whose
// corners all lie in one station), which the engine's areas leave out.
double sideArea(const TriangleMesh& mesh) {
  double sum = 0.0;
  for (const Triangle& t : mesh.triangles) {
    const Vertex3 &a = mesh.vertices[t[0]], &b = mesh.vertices[t[1]], &c = mesh.vertices[t[2]];
    if (a.z == b.z && b.z == c.z) continue;
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    sum += 0.5 * std::sqrt(nx * nx + ny * ny + nz * nz);
  }
  return sum;
}

TEST(BoardMesh, SurfaceAgreesWithTheEnginesSurfaceArea) {
  // Measured against a fine integration of the engine's own sections, the
  // detail 5 mesh lies 0.01-0.025 % inside the true surface on these boards
  // (its 21 points per half section cut chords; detail 3 is within 0.01 % of
  // detail 5, so the stations are close enough). The engine's area must
  // therefore lie just above the mesh's, and within 0.05 % of it.
  for (const auto& [name, record] : boards()) {
    SCOPED_TRACE(name);
    const BoardShape shape(record);
    const double engine =
        shapelib::surfaceAreas(shape, shape.stern(), shape.foilLength()).total * 1e4;  // cm²
    const double mesh = sideArea(boardMesh(shapelib::sampleStations(shape, 5)));
    EXPECT_NEAR(mesh, engine, 5e-4 * engine);
    EXPECT_LE(mesh, engine * (1.0 + 5e-5));
  }
}

}  // namespace
}  // namespace kor::view3d
