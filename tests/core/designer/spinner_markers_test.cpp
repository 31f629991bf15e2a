/*
 * Checks the marker that belongs to a panel box. spinnerMarker combines the values typed into the
 * boxes with the board record, which supplies what the boxes do not hold, so a marker can move
 * before the board is recalculated. Depending on the box, the result is a point, a rocker and deck
 * pair, an angle, or nothing.
 */
#include "core/designer/spinner_markers.h"

#include <gtest/gtest.h>

#include "core/designer/show_board_in_panels.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using testing::waveBoard;

constexpr PanelOptions kMetric{units::DisplayUnits::Metric, units::MidPointDisplay::RelativeToMid,
                               units::EntryPointDisplay::RelativeToStern, 0};
// Unequal scales of 2 and 3 reveal a mix-up of the axes; the margin and origin do not enter the
// coordinates expected below.
constexpr ViewScale kScale{2, 3, 5, -300, false};

TEST(SpinnerMarkerTest, FollowsTheTypedValueBeforeTheBoardIsRecalculated) {
  const auto board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kMetric);
  values.Widths.PWidth[2].edit("60cm");
  values.PlanLengths.Length[2].edit("10cm");  // 10 cm in front of the middle

  const auto width = spinnerMarker(values, {Panel::Widths, 2}, board, kMetric, kScale);
  ASSERT_TRUE(width.has_value());
  EXPECT_EQ(width->kind, SpinnerMarker::Kind::Point);
  EXPECT_EQ(width->slot, 2);
  // A position typed relative to the middle is added to half the length: for a 239.7 cm board,
  // (119.85 + 10) * 2 = 259.7.
  EXPECT_FLOAT_EQ(width->x, (board.PlanPosition[4] / 2 + 10) * 2);
  EXPECT_DOUBLE_EQ(width->y, 30 * 3);
  EXPECT_EQ(width->colour, PointColours[2]);
}

TEST(SpinnerMarkerTest, FoilStationsMarkRockerAndDeck) {
  const auto board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kMetric);
  values.Lifts.Lift[4].edit("7cm");
  const auto nose = spinnerMarker(values, {Panel::Lifts, 4}, board, kMetric, kScale);
  ASSERT_TRUE(nose.has_value());
  EXPECT_EQ(nose->kind, SpinnerMarker::Kind::Pair);
  EXPECT_DOUBLE_EQ(nose->y, 7 * 3);
  // The box holds the lift alone, so the thickness needed for the deck point comes from the board.
  EXPECT_FLOAT_EQ(nose->y2, (7 + board.FoilThickness[4]) * 3);
  EXPECT_EQ(nose->colour, PointColours[3]);

  const auto mid = spinnerMarker(values, {Panel::FoilLengths, 2}, board, kMetric, kScale);
  EXPECT_EQ(mid->y, 0);  // the zero-lift point
  EXPECT_FLOAT_EQ(mid->y2, board.FoilThickness[2] * 3);
}

TEST(SpinnerMarkerTest, AngleMarkersTakeCentimetresAndRadians) {
  const auto board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, kMetric);
  values.KickAngles.angle[3].edit("5\u00B0");
  const auto entry = spinnerMarker(values, {Panel::KickAngles, 3}, board, kMetric, kScale);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->kind, SpinnerMarker::Kind::Angle);
  EXPECT_EQ(entry->slot, 3);
  // Unlike points, angle markers are left unscaled: the position stays in centimetres, and the
  // typed 5 degrees become about 0.0873 radians.
  EXPECT_EQ(entry->x, board.FoilPosition[3]);
  EXPECT_EQ(entry->y, board.FoilLift[3]);
  EXPECT_FLOAT_EQ(entry->angle, static_cast<float>(5 * kRadiansPerDegree));
  EXPECT_EQ(entry->length, board.FoilPosition[5]);
  EXPECT_EQ(entry->colour, canvas::colors::kGrey);

  const auto nose = spinnerMarker(values, {Panel::PlanAngles, 1}, board, kMetric, kScale);
  EXPECT_EQ(nose->x, board.PlanPosition[3]);
  EXPECT_FLOAT_EQ(nose->y, board.PlanWidth[3] / 2);
  EXPECT_EQ(nose->colour, PointColours[3]);
}

TEST(SpinnerMarkerTest, WingersUseTheirOwnSlots) {
  const auto board = testing::waveBoardWithWingers(2);
  const PanelValues values = ShowBoardInPanels(board, kMetric);
  const auto winger2 = spinnerMarker(values, {Panel::Wingers, 3}, board, kMetric, kScale);
  ASSERT_TRUE(winger2.has_value());
  // Box 3 of the wingers panel maps to slot 6, not to its own index, which keeps it apart from the
  // slot 3 of a station.
  EXPECT_EQ(winger2->slot, 6);
  EXPECT_EQ(winger2->colour, PointColours[6]);
  EXPECT_FLOAT_EQ(winger2->x, board.BezierKnot[3].X * 2);
}

// The mid lift is fixed at zero, and neither the roundness nor the plan length gets a marker, so
// these boxes give an empty optional.
TEST(SpinnerMarkerTest, BoxesWithoutAMarker) {
  const auto board = waveBoard();
  const PanelValues values = ShowBoardInPanels(board, kMetric);
  EXPECT_FALSE(spinnerMarker(values, {Panel::PlanRound, 0}, board, kMetric, kScale));
  EXPECT_FALSE(spinnerMarker(values, {Panel::PlanLengths, 4}, board, kMetric, kScale));
  EXPECT_FALSE(spinnerMarker(values, {Panel::Lifts, 2}, board, kMetric, kScale));
}

}  // namespace
}  // namespace kor::designer
