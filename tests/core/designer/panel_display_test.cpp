/*
 * Checks that switching units or a point display rewrites the panel texts without losing what the
 * user typed or the exact values behind untouched boxes. Each test fills PanelValues from a board
 * with ShowBoardInPanels, then calls one conversion or refill on them. The first two also read the
 * panels back into a board, using options they set to the new display themselves, as the
 * conversion cannot update the constant kMetric.
 */
#include "core/designer/panel_display.h"

#include <gtest/gtest.h>

#include "core/designer/read_panels_into_board.h"
#include "core/designer/show_board_in_panels.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using testing::waveBoard;

constexpr PanelOptions kMetric{units::DisplayUnits::Metric, units::MidPointDisplay::RelativeToMid,
                               units::EntryPointDisplay::RelativeToStern, 0};

TEST(PanelDisplayTest, UnitChangeRefillsUntouchedBoxesAndConvertsTypedOnes) {
  const auto board = testing::waveBoardWithWingers(2);
  PanelValues values = ShowBoardInPanels(board, kMetric);
  values.Widths.PWidth[2].edit("40cm");
  values.Thickness.thick[1].edit("thick");

  const auto errors = convertPanelUnits(values, board, kMetric, units::DisplayUnits::Imperial);
  ASSERT_EQ(errors.size(), 1u);  // the unreadable box keeps its text
  EXPECT_EQ(values.Thickness.thick[1].text, "thick");
  // 40 / 2.54 = 15.748: a typed box is converted from its own text, not refilled from the board's
  // width.
  EXPECT_EQ(values.Widths.PWidth[2].text, "15.748in");
  EXPECT_TRUE(values.Widths.PWidth[2].edited);

  PanelOptions imperial = kMetric;
  imperial.units = units::DisplayUnits::Imperial;
  const PanelValues shown = ShowBoardInPanels(board, imperial);
  EXPECT_EQ(values.PlanLengths, shown.PlanLengths);
  EXPECT_EQ(values.Wingers, shown.Wingers);
  EXPECT_EQ(values.FoilLengths, shown.FoilLengths);

  // Untouched boxes still stand for the board's exact values.
  values.Widths.PWidth[2] = shown.Widths.PWidth[2];
  // Both touched boxes get the board's contents back, so the exact comparison below rests on
  // untouched boxes, whose rounded texts must not be read as values.
  values.Thickness.thick[1] = shown.Thickness.thick[1];
  EXPECT_TRUE(ReadPanelsIntoBoard(values, board, imperial).board == board);
}

TEST(PanelDisplayTest, MidDisplayKeepsTheStation) {
  const auto board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kMetric);
  values.PlanLengths.Length[2].edit("10cm");  // 10 cm in front of the middle
  EXPECT_TRUE(setMidPointDisplay(values, board, kMetric, units::MidPointDisplay::Percent).empty());

  PanelOptions percent = kMetric;
  percent.midDisplay = units::MidPointDisplay::Percent;
  EXPECT_EQ(values.FoilLengths.RLength[2],
            ShowBoardInPanels(board, percent).FoilLengths.RLength[2]);
  EXPECT_TRUE(values.PlanLengths.Length[2].edited);
  const auto read = ReadPanelsIntoBoard(values, board, percent);
  // On the 239.7 cm board this is 119.85 + 10 = 129.85 cm, shown as 54.17%. Two decimals of a
  // percent can shift the station by 0.012 cm, hence the tolerance.
  EXPECT_NEAR(read.board.PlanPosition[2], board.PlanPosition[4] / 2 + 10, 0.02);
  EXPECT_EQ(read.board.FoilPosition[2], board.FoilPosition[2]);
}

TEST(PanelDisplayTest, EntryDisplayShowsTheBoardsEntry) {
  const auto board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kMetric);
  setEntryPointDisplay(values, board, kMetric, units::EntryPointDisplay::RelativeToBow);
  // 241.3 cm of board less an entry 170.2 cm from the stern leaves 71.1 cm.
  EXPECT_EQ(values.FoilLengths.RLength[3].text, "71.10cm");
  EXPECT_FALSE(values.FoilLengths.RLength[3].edited);
}

TEST(PanelDisplayTest, PlanLengthBoxFollowsTheScaleMode) {
  auto board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kMetric);
  board.ScaleMode3D = board::kTrue;
  // Changed after the panels were filled, so the box can only show 2.413m if fillPlanLengthBox
  // reads the board again.
  board.PlanPosition[4] = board.FoilPosition[5];
  fillPlanLengthBox(values, board, kMetric);
  EXPECT_EQ(values.PlanLengths.Length[4].text, "2.413m");
  EXPECT_TRUE(values.PlanLengths.Length[4].enabled);
  EXPECT_FALSE(values.PlanLengths.Length[4].edited);
}

}  // namespace
}  // namespace kor::designer
