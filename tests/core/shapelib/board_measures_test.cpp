#include "core/shapelib/board_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

// The derived figures follow from the shape's own at the same foil position,
// in both scale modes (in 2D the width is the outline's along the rocker).
TEST(BoardMeasuresTest, FiguresAreTheShapesAtTheFoilPosition) {
  for (const bool threeD : {true, false}) {
    SCOPED_TRACE(threeD ? "3D" : "2D");
    board::BoardRecord record = testing::shortboard();
    record.ScaleMode3D = board::flag(threeD);
    const BoardShape shape(record);
    for (const double x : {0.0, 20.0, 60.0, 85.0, 150.0, shape.foilLength()}) {
      const BoardMeasures m = measuresAt(shape, x);
      EXPECT_EQ(m.x, x);
      EXPECT_EQ(m.halfWidth, shape.planHalfWidth(shape.planPosition(x)));
      EXPECT_EQ(m.width, 2 * m.halfWidth);
      EXPECT_EQ(m.deck, shape.deck(x));
      EXPECT_EQ(m.rocker, shape.rocker(x));
      EXPECT_DOUBLE_EQ(m.thickness, shape.thickness(x));
      EXPECT_EQ(m.rail, shape.rail(x));
      const double tuck = m.rail.B[0];
      const double lift = tuck * m.halfWidth * std::tan(m.vAngleDegrees * std::numbers::pi / 180);
      EXPECT_DOUBLE_EQ(m.veeLift, lift);
      EXPECT_DOUBLE_EQ(m.railTuck, (1 - tuck) * m.halfWidth);
      EXPECT_DOUBLE_EQ(m.planShapeHeight,
                       (m.rail.B[2] + m.rail.A[2]) / 2.0 * (m.deck - m.rocker - lift) + lift);
    }
  }
}

}  // namespace
}  // namespace kor::shapelib
