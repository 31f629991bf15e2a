// The status bar's figures of a board: its volume and its length over the
// rocker, as texts in the display units, and nothing for a board without a
// usable foil length.

#include "core/designer/board_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/text/number_format.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

TEST(BoardFigures, TextsFollowTheDisplayUnits) {
  const board::BoardRecord board = testing::waveBoard();
  const auto litres = quickVolumeLitres(board);
  const auto length = rockerLineLength(board);
  ASSERT_TRUE(litres && length);
  // Over the rocker the board is longer than its foil length, never shorter.
  EXPECT_GT(*length, board.FoilPosition[board::kFoilBow] - 0.1);

  const BoardFigureTexts metric = boardFigureTexts(board, units::DisplayUnits::Metric);
  // To a tenth of a litre.
  EXPECT_EQ(metric.volume, "Total Volume = " + text::formatNumber(*litres, "##0.0") + " litres");
  EXPECT_NE(metric.volume.find('.'), std::string::npos) << metric.volume;
  EXPECT_EQ(metric.length.rfind("Length = ", 0), 0u);
  EXPECT_EQ(metric.length.substr(metric.length.size() - 3), "m  ") << metric.length;

  const BoardFigureTexts imperial = boardFigureTexts(board, units::DisplayUnits::Imperial);
  EXPECT_EQ(imperial.volume, metric.volume);
  EXPECT_NE(imperial.length.find("ft "), std::string::npos) << imperial.length;
  EXPECT_EQ(imperial.length.substr(imperial.length.size() - 4), "in  ");
}

TEST(BoardFigures, NoLengthWithoutAUsableFoilLength) {
  board::BoardRecord board = testing::waveBoard();
  for (float foilLength : {0.0f, -5.0f, 20000.0f, NAN}) {
    board.FoilPosition[board::kFoilBow] = foilLength;
    EXPECT_EQ(boardFigureTexts(board, units::DisplayUnits::Metric).length, "") << foilLength;
  }
}

}  // namespace
}  // namespace kor::designer
