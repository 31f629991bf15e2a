#include "core/view3d/board_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/shapelib/board_integrals.h"
#include "core/view3d/triangle_mesh.h"
#include "tests/support/test_boards.h"

namespace kor::view3d {
namespace {

using shapelib::BoardShape;
using shapelib::StationTables;

double length(const Vector3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The model's surface as a mesh, every triangle in the strips' winding
// (counter-clockwise seen from outside), the end caps reversed to match.
TriangleMesh surfaceOf(const BoardModel& model) {
  TriangleMesh mesh;
  for (const OpenGLVertex& v : model.vertices) mesh.vertices.push_back({v.x, v.y, v.z});
  for (const auto* group : {&model.deckStrips, &model.leftBottomStrips, &model.rightBottomStrips}) {
    for (const OpenGLTriangleStrip& strip : *group) {
      const auto& v = strip.Vertices();
      for (std::size_t i = 0; i + 2 < v.size(); ++i) {
        if (i % 2 == 0) {
          mesh.triangles.push_back({v[i], v[i + 2], v[i + 1]});
        } else {
          mesh.triangles.push_back({v[i], v[i + 1], v[i + 2]});
        }
      }
    }
  }
  for (const ModelLine& cap : endCaps(model)) {
    for (std::size_t k = 1; k + 1 < cap.vertices.size(); ++k) {
      mesh.triangles.push_back({cap.vertices[0], cap.vertices[k + 1], cap.vertices[k]});
    }
  }
  weldVertices(mesh);
  return mesh;
}

TEST(BoardModel, ListsAndStripsHaveTheirLayout) {
  const StationTables tables = shapelib::sampleStations(BoardShape(testing::shortboard()), 3);
  const BoardModel model = buildBoardModel(tables);
  const auto stations = static_cast<std::size_t>(tables.last()) + 1;
  ASSERT_GT(stations, 10u);
  EXPECT_EQ(model.deckList.size(), 26 * stations);
  EXPECT_EQ(model.bottomLeftList.size(), 2 * stations);
  EXPECT_EQ(model.bottomRightList.size(), 2 * stations);
  EXPECT_EQ(model.deckStrips.size(), stations - 1);
  EXPECT_EQ(model.leftBottomStrips.size(), stations - 1);
  EXPECT_EQ(model.rightBottomStrips.size(), stations - 1);

  const std::size_t i = stations / 2;
  const auto& deck = [&](std::size_t k) { return model.vertices[model.deckList[26 * i + k]]; };
  // From the +x rail edge over the deck centre (items 12 and 13) to the -x edge.
  EXPECT_EQ(deck(0).x, tables.s48[i].x[5]);
  EXPECT_EQ(deck(12).x, tables.s56[i].x[6]);
  EXPECT_EQ(deck(13).x, -tables.s56[i].x[6]);
  EXPECT_EQ(deck(25).x, -tables.s48[i].x[5]);
  for (std::size_t k = 0; k < 26; ++k) EXPECT_EQ(deck(k).z, tables.xs[i]);
  EXPECT_EQ(model.vertices[model.bottomLeftList[2 * i + 1]].y, tables.rocker[i]);

  // Neighbouring strips share the station's vertices.
  const auto& before = model.deckStrips[i - 1].Vertices();
  const auto& after = model.deckStrips[i].Vertices();
  ASSERT_EQ(after.size(), 52u);
  for (std::size_t b = 0; b < 26; ++b) EXPECT_EQ(before[2 * b + 1], after[2 * b]);
  EXPECT_EQ(model.leftBottomStrips[i].Vertices().size(), 4u);
}

TEST(BoardModel, NormalsAreUnitAndPointOutwards) {
  for (const auto& [name, record] :
       {std::pair{"shortboard", testing::shortboard()}, std::pair{"box", testing::boxBoard()},
        std::pair{"wave", testing::waveBoard()}}) {
    SCOPED_TRACE(name);
    const BoardShape shape(record);
    const StationTables tables = shapelib::sampleStations(shape, 5);
    const BoardModel model = buildBoardModel(tables);

    // The strips' winding turns every face outwards: the surface holds the
    // board's volume with a positive sign.
    const double volume = shapelib::quickVolume(shape) * 1000.0;
    EXPECT_NEAR(signedVolume(surfaceOf(model)), volume, 0.02 * volume);

    for (const OpenGLVertex& v : model.vertices) {
      ASSERT_TRUE(v.averaged());
      const double n = length(v.norm());
      EXPECT_TRUE(n == 0.0 || std::fabs(n - 1.0) < 1e-5) << n;
    }
    // Every normal leans away from the middle of its section (the sections
    // are convex), so deck, bottom and both rails are lit from outside.
    for (std::size_t i = 1; i + 1 < tables.xs.size(); ++i) {
      if (tables.s56[i].x[0] < 2.0f) continue;  // too narrow to say
      const float middle = (tables.rocker[i] + tables.s56[i].y[6]) / 2;
      for (std::size_t k = 0; k < 26; ++k) {
        const OpenGLVertex& v = model.vertices[model.deckList[26 * i + k]];
        EXPECT_GT(v.norm()[0] * v.x + v.norm()[1] * (v.y - middle), 0.0f) << i << " " << k;
      }
    }
  }
}

// Two stations 10 cm apart, the second scaled (to a point by 0): every face
// that touches a point station from one side is degenerate.
StationTables twoStations(float secondScale) {
  StationTables t;
  for (int i = 0; i < 2; ++i) {
    const float s = i == 0 ? 1.0f : secondScale;
    t.xs.push_back(10.0f * float(i));
    t.rocker.push_back(0.0f);
    t.plan.push_back(20.0f * s);
    t.deck.push_back(5.0f);
    t.sizes.push_back(100.0f * s);
    shapelib::RailPart rail;
    shapelib::DeckPart deck;
    // The rail from the edge (k = 5) up to the deck, the deck flat to the centre.
    for (std::size_t k = 0; k < 6; ++k) {
      rail.x[k] = s * (19.5f + 0.1f * float(k));
      rail.y[k] = s * (4.0f - 0.7f * float(k));
    }
    for (std::size_t k = 0; k < 7; ++k) {
      deck.x[k] = s * (19.5f - float(k) * 19.5f / 6.0f);
      deck.y[k] = s * 4.0f;
    }
    t.s48.push_back(rail);
    t.s56.push_back(deck);
    t.s168a.emplace_back();
    t.s168b.emplace_back();
  }
  return t;
}

TEST(BoardModel, DegenerateFacesAddNothing) {
  const BoardModel model = buildBoardModel(twoStations(0.0f));
  ASSERT_EQ(model.deckStrips.size(), 1u);
  // All 26 deck points of the second station are one position: of the 50
  // triangles only those with two corners on the first station have area.
  for (std::size_t b = 0; b < 26; ++b) {
    const OpenGLVertex& apex = model.vertices[model.deckList[26 + b]];
    EXPECT_LE(apex.normalCount(), 2) << b;
    const double n = length(apex.norm());
    EXPECT_TRUE(n == 0.0 || std::fabs(n - 1.0) < 1e-5);
  }
  const OpenGLVertex& centre = model.vertices[model.deckList[12]];
  EXPECT_GT(centre.norm()[1], 0.5f);
}

TEST(BoardModel, WireframeDrawsEverySegmentOnce) {
  // Every deck point is joined station to station along the board, the
  // mirrored points cross at either end as the strip order gives them, and
  // no lengthwise segment is drawn twice (llvmpipe pays for each one).
  const StationTables tables = shapelib::sampleStations(BoardShape(testing::shortboard()), 1);
  const BoardModel model = buildBoardModel(tables);
  const std::size_t n = model.deckStrips.size();
  ASSERT_GT(n, 3u);
  std::set<std::pair<std::uint32_t, std::uint32_t>> drawn;
  for (const ModelLine& line : wireframeLines(model)) {
    const auto& v = line.vertices;
    for (std::size_t k = 0; k + 1 < v.size() + (line.closed ? 1 : 0); ++k) {
      const std::uint32_t a = v[k], b = v[(k + 1) % v.size()];
      const bool lengthwise = model.vertices[a].z != model.vertices[b].z;
      EXPECT_TRUE(drawn.insert(std::minmax(a, b)).second || !lengthwise)
          << "drawn twice: " << a << "-" << b;
    }
  }
  const auto at = [&](std::size_t station, std::size_t point) {
    return model.deckList[26 * station + point];
  };
  for (std::size_t b = 0; b < 26; ++b) {
    for (std::size_t j = 0; j < n; ++j) {
      EXPECT_TRUE(drawn.count(std::minmax(at(j, b), at(j + 1, b)))) << b << " " << j;
    }
    const std::size_t m = 25 - b;
    EXPECT_TRUE(drawn.count(std::minmax(at(0, b), at(1, m))));
    EXPECT_TRUE(drawn.count(std::minmax(at(n - 1, b), at(n, m))));
  }
}

TEST(BoardModel, OneStationGivesNoStripsOnlyTheEnds) {
  StationTables one = twoStations(1.0f);
  for (auto* v : {&one.xs, &one.rocker, &one.plan, &one.deck, &one.sizes}) v->resize(1);
  one.s48.resize(1);
  one.s56.resize(1);
  const BoardModel model = buildBoardModel(one);
  EXPECT_EQ(model.deckList.size(), 26u);
  EXPECT_TRUE(model.deckStrips.empty());
  EXPECT_TRUE(model.leftBottomStrips.empty());
  const auto lines = wireframeLines(model);
  ASSERT_EQ(lines.size(), 2u);  // the two end outlines
  EXPECT_EQ(lines[0].vertices.size(), 27u);
  EXPECT_EQ(endCaps(model).size(), 2u);
  for (const OpenGLVertex& v : model.vertices) EXPECT_EQ(length(v.norm()), 0.0);

  EXPECT_TRUE(buildBoardModel(StationTables{}).vertices.empty());
  EXPECT_TRUE(wireframeLines(buildBoardModel(StationTables{})).empty());
}

TEST(BoardModel, ReportsItsStepsInOrder) {
  const StationTables tables = shapelib::sampleStations(BoardShape(testing::boxBoard()), 1);
  std::vector<std::string> statuses;
  int lastPercent = -1;
  buildBoardModel(tables, {}, [&](int percent, std::string_view status) {
    EXPECT_GE(percent, lastPercent);
    lastPercent = percent;
    if (statuses.empty() || statuses.back() != status) statuses.emplace_back(status);
  });
  EXPECT_EQ(statuses,
            (std::vector<std::string>{
                "Preparing Deck Vertices Lists", "Preparing Bottom Left Vertices Lists",
                "Preparing Bottom Right Vertices Lists", "Preparing Left Bottom Triangle Strips",
                "Preparing Right Bottom Triangle Strips", "Preparing Deck Triangle Strips",
                "Calculating Norms", "Averaging Norms"}));
  EXPECT_EQ(lastPercent, 75);
}

TEST(BoardModel, VolumeShadeGuardsAZeroLargestSize) {
  BoardModel model;
  model.sizes = {0.0f, 0.0f};
  EXPECT_EQ(model.sizeShade(1), 0.0f);
  model.sizes = {50.0f, 100.0f};
  model.maxSize = 100.0f;
  EXPECT_EQ(model.sizeShade(0), 0.5f);
}

TEST(OpenGLVertex, AveragesTheAddedNormalsOnce) {
  OpenGLVertex v(1, 2, 3);
  v.Add_Normal({0, 0, 0});
  EXPECT_EQ(v.normalCount(), 0);
  v.Add_Normal({1, 0, 0});
  v.Add_Normal({0, 1, 0});
  v.Average();
  EXPECT_FLOAT_EQ(v.norm()[0], std::sqrt(0.5f));
  EXPECT_FLOAT_EQ(v.norm()[1], std::sqrt(0.5f));
  v.Add_Normal({0, 0, 5});
  v.Average();  // already averaged: unchanged
  EXPECT_EQ(v.norm()[2], 0.0f);

  OpenGLVertex opposite;
  opposite.Add_Normal({0, 1, 0});
  opposite.Add_Normal({0, -1, 0});
  opposite.Average();
  EXPECT_EQ(opposite.norm(), (Vector3{0, 0, 0}));

  Vector3 zero{0, 0, 0};
  EXPECT_FALSE(Normalise(zero));
  Vector3 v345{3, 0, 4};
  EXPECT_TRUE(Normalise(v345));
  EXPECT_FLOAT_EQ(v345[2], 0.8f);
}

}  // namespace
}  // namespace kor::view3d
