#include "core/view3d/shaded_view.h"

#include <gtest/gtest.h>

#include "core/view3d/sample_board.h"
#include "tests/support/test_boards.h"

namespace kor::view3d {
namespace {

BoardModel shortboardModel() {
  const auto tables = SampleBoard3D(kor::testing::shortboard(), kDefaultDetailLevel);
  EXPECT_TRUE(tables);
  return buildBoardModel(*tables);
}

// The rows and columns the board covers.
struct Extent {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

Extent covered(const RgbaImage& image, canvas::Color background) {
  Extent e;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y) == background) continue;
      e.left = std::min(e.left, x), e.right = std::max(e.right, x);
      e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

// Seen from above the board shows its outline: about as long as wide in
// proportion to its 183 x 49.5 cm, centred, and shaded in the surface's
// colour; from the side it is a thin strip as long.
TEST(ShadedView, TheViewsShowTheBoardsProportions) {
  const BoardModel model = shortboardModel();
  const ShadedViewStyle style;
  ViewCamera top, side;
  ASSERT_TRUE(namedView("top", top));
  ASSERT_TRUE(namedView("side", side));
  const RgbaImage plan = shadedView(model, top, 800, 500, style);
  ASSERT_EQ(plan.pixels.size(), 800u * 500 * 4);
  const Extent p = covered(plan, style.background);
  ASSERT_GT(p.width(), 0);
  // 400 cm away with a 25 degree field: 500 pixels see about 177 cm.
  const double pixelsPerCm = 500 / (2 * 400 * std::tan(12.5 * 3.14159265 / 180));
  EXPECT_NEAR(p.width() / pixelsPerCm, 183, 12);
  EXPECT_NEAR(p.height() / pixelsPerCm, 49.5, 5);
  const canvas::Color middle = plan.at((p.left + p.right) / 2, (p.top + p.bottom) / 2);
  EXPECT_NE(middle, style.background);
  EXPECT_LE(middle.b, style.surface.b);
  EXPECT_GE(middle.b, style.surface.b / 3);

  const Extent s = covered(shadedView(model, side, 800, 500, style), style.background);
  EXPECT_NEAR(s.width(), p.width(), p.width() * 0.08);
  EXPECT_LT(s.height(), p.height() / 2);
}

TEST(ShadedView, NamedViewsAndEmptySizes) {
  ViewCamera camera;
  camera.yaw = 12;
  EXPECT_TRUE(namedView("default", camera));
  EXPECT_EQ(camera.yaw, ViewCamera{}.yaw);
  EXPECT_TRUE(namedView("tail", camera));
  EXPECT_EQ(camera.yaw, 180);
  EXPECT_FALSE(namedView("under", camera));
  EXPECT_EQ(shadedView(BoardModel{}, camera, 0, 10).pixels.size(), 0u);
  // No model: all background.
  const RgbaImage empty = shadedView(BoardModel{}, camera, 4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(empty.at(x, y), canvas::colors::kWhite);
}

}  // namespace
}  // namespace kor::view3d
