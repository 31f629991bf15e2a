// How the deck strips choose a texture and where its pixels fall.
#include <gtest/gtest.h>

#include <cmath>

#include "core/view3d/board_model.h"
#include "core/view3d/opengl_texture_set.h"
#include "tests/support/test_boards.h"

namespace kor::view3d {
namespace {

// A 2 x 2 picture of four bytes per pixel, hence 16 bytes. The mapping centre is set directly, so
// these tests don't depend on placing a set on a board.
OpenGLTexture picture(float centre, float width, float height) {
  OpenGLTexture t;
  t.n = 2;
  t.pixels.assign(16, 255);
  t.mappingCentre = centre;
  t.Width = width;
  t.Height = height;
  return t;
}

// The box board: flat deck, 50 cm wide, stations every cm near the middle.
const shapelib::StationTables& boxTables() {
  // Sampled once, at the first call, and then shared read-only by the tests.
  static const shapelib::StationTables tables =
      shapelib::sampleStations(shapelib::BoardShape(testing::boxBoard()), 3);
  return tables;
}

TEST(TextureMapping, DeckStripsInsideTheTextureGetItsCoordinates) {
  const std::vector<OpenGLTexture> textures{picture(0.0f, 20.0f, 30.0f)};
  const BoardModel model = buildBoardModel(boxTables(), textures);
  int textured = 0;
  for (const OpenGLTriangleStrip& strip : model.deckStrips) {
    const auto& v = strip.Vertices();
    // The first two vertices lie on the strip's two edges along the board; even indices follow the
    // bottom edge and odd ones the top.
    const float z1 = model.vertices[v[0]].z, z2 = model.vertices[v[1]].z;
    // The picture is 30 cm long about z = 0, so it covers -15 to 15. A strip wholly outside
    // carries no texture.
    if (z2 < -15.0f || z1 > 15.0f) {
      EXPECT_EQ(strip.texture(), -1) << z1;
      continue;
    }
    ++textured;
    ASSERT_EQ(strip.texture(), 0) << z1;
    ASSERT_EQ(strip.textureCoords().size(), v.size());
    // Only strips wholly inside have their coordinates checked against the formula: z = -15 gives
    // 0, z = 0 gives 0.5 and z = 15 gives 1.
    if (z1 >= -15.0f && z2 <= 15.0f) {
      EXPECT_NEAR(strip.BottomTextureCoord, (z1 + 15.0f) / 30.0f, 1e-5);
      EXPECT_NEAR(strip.TopTextureCoord, (z2 + 15.0f) / 30.0f, 1e-5);
    }
    // Across: the deck centre is the middle of the picture; the picture
    // (20 cm on a 50 cm deck) ends before either rail.
    const auto& uv = strip.textureCoords();
    EXPECT_NEAR(uv[24].u, 0.5f, 1e-4);
    EXPECT_EQ(uv[24].v, strip.BottomTextureCoord);
    EXPECT_EQ(uv[25].v, strip.TopTextureCoord);
    // The indices compared here mirror each other when they add up to 50: 6 with 44, and 20 with
    // 30.
    EXPECT_LE(uv[6].u, 0.0f);
    EXPECT_GE(uv[44].u, 1.0f);
    EXPECT_NEAR(uv[20].u - 0.5f, 0.5f - uv[30].u, 1e-4);  // symmetric about the centre
  }
  // Without a minimum the loop would also pass if no strip had been textured at all.
  EXPECT_GE(textured, 25);
  for (const auto& strip : model.leftBottomStrips) EXPECT_EQ(strip.texture(), -1);
}

TEST(TextureMapping, AFarTextureIsPassedOverForTheNextOne) {
  // This one covers 490 to 510 cm, beyond the board, yet it comes first in the list.
  const std::vector<OpenGLTexture> textures{picture(500.0f, 20.0f, 20.0f),
                                            picture(0.0f, 20.0f, 20.0f)};
  const BoardModel model = buildBoardModel(boxTables(), textures);
  bool secondUsed = false;
  for (const auto& strip : model.deckStrips) {
    EXPECT_NE(strip.texture(), 0);
    secondUsed = secondUsed || strip.texture() == 1;
  }
  EXPECT_TRUE(secondUsed);
}

TEST(TextureMapping, TexturesWithoutSizeOrPixelsAreNeverLaid) {
  OpenGLTexture noPixels = picture(0.0f, 20.0f, 20.0f);
  noPixels.pixels.clear();
  // All three are centred on the board, so only their size or missing pixels can rule them out.
  const std::vector<OpenGLTexture> textures{picture(0.0f, 0.0f, 20.0f), picture(0.0f, 20.0f, -5.0f),
                                            noPixels};
  const BoardModel model = buildBoardModel(boxTables(), textures);
  for (const auto& strip : model.deckStrips) EXPECT_EQ(strip.texture(), -1);
}

TEST(TextureMapping, CentreFromTheBowCountsBackFromTheFoilLength) {
  OpenGLTexture t;
  t.CentreY = 30.0f;
  t.FromBack = 0;
  // Counted from the other end: 200 - 30 - 100 = 70. With FromBack at -1 it is simply 30 - 100 =
  // -70.
  EXPECT_EQ(mappingCentre(t, 100.0f, 200.0f), 70.0f);
  t.FromBack = -1;
  EXPECT_EQ(mappingCentre(t, 100.0f, 200.0f), -70.0f);

  OpenGLTextureSet set;
  set.insert(t);
  board::BoardRecord board = testing::boxBoard();
  set.placeOn(board);
  // The texture went in with FromBack at -1, so the foil length plays no part here.
  EXPECT_EQ(set.textures()[0].mappingCentre, 30.0f - board.PlanPosition[2]);
}

}  // namespace
}  // namespace kor::view3d
