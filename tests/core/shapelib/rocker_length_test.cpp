#include "core/shapelib/rocker_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/shapelib/board_shape.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

TEST(RockerLineLength, IsTheLengthAlongTheWholeRocker) {
  const board::BoardRecord board = testing::shortboard();
  const auto length = rockerLineLength(board);
  ASSERT_TRUE(length);
  const BoardShape shape(board);
  // Up to the bow, not 0.1 cm short of it, and longer than the flat length.
  EXPECT_NEAR(*length, shape.rockerLength(shape.stern(), shape.foilLength()), 1e-3);
  EXPECT_GT(*length, board.FoilPosition[board::kFoilBow]);

  // A flat rocker is as long as the foil.
  board::BoardRecord flat = board;
  for (auto& lift : flat.FoilLift) lift = 0;
  for (auto& angle : flat.KickAngle) angle = 0;
  const auto flatLength = rockerLineLength(flat);
  ASSERT_TRUE(flatLength);
  EXPECT_NEAR(*flatLength, flat.FoilPosition[board::kFoilBow], 1e-3);
}

TEST(RockerLineLength, NothingWithoutAUsableFoilLength) {
  for (const float foilLength :
       {0.0f, 0.1f, -50.0f, 10000.5f, std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::infinity()}) {
    board::BoardRecord board = testing::shortboard();
    board.FoilPosition[board::kFoilBow] = foilLength;
    EXPECT_FALSE(rockerLineLength(board)) << foilLength;
  }
}

}  // namespace
}  // namespace kor::shapelib
