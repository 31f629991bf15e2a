#include "core/designer/view_fit.h"

#include <gtest/gtest.h>

#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using testing::waveBoard;

constexpr ViewFrame kFrame{1600, 600, 600, 1, false, 0};

TEST(FitPlanTest, LengthFillsTheWidthAndTheCentreLineRunsThroughTheMiddle) {
  const auto board = waveBoard();
  const auto fit = fitPlanScales({}, kFrame, board);
  ASSERT_TRUE(fit.ok());
  EXPECT_FLOAT_EQ(fit->scale.xScale, 1590 / 239.7f);
  EXPECT_EQ(fit->scale.yScale, fit->scale.xScale);
  EXPECT_EQ(fit->scale.marginX, 5);
  EXPECT_EQ(fit->scale.originY, -300);
  EXPECT_NEAR(pixelX(board.PlanPosition[4], fit->scale), 1595, 1e-3);
  EXPECT_FALSE(fit->fitByWidth);
}

TEST(FitPlanTest, UserScaleIgnoresTheBoardLength) {
  ViewFrame frame = kFrame;
  frame.userScaleOn = true;
  // This length of 243.84 cm replaces the board's 239.7 in the division, giving 6.52 pixels per
  // centimetre instead of 6.63.
  frame.userScaleLength = 8 * 30.48f;
  const auto fit = fitPlanScales({}, frame, waveBoard());
  EXPECT_FLOAT_EQ(fit->scale.xScale, 1590 / 243.84f);
}

// A board too wide for the length's scale is drawn whole: its widest
// station fills the height (8 pixels spare each side), the pixel aspect kept,
// and the nose ends short of the right edge.
TEST(FitPlanTest, WideShortBoardIsShownWholeAtASmallerScale) {
  ViewFrame frame = kFrame;
  frame.height = 500;
  frame.maxHeight = 300;  // 53.91 cm of mid width need 357 pixels at the length's scale
  frame.pixelAspect = 1.25;
  const auto board = waveBoard();
  const auto fit = fitPlanScales({}, frame, board);
  ASSERT_TRUE(fit.ok());
  EXPECT_EQ(fit->viewHeight, 300);
  EXPECT_EQ(fit->scale.originY, -150);
  EXPECT_TRUE(fit->fitByWidth);
  const double halfWidth = board.PlanWidth[2] / 2;
  EXPECT_NEAR(pixelY(halfWidth, fit->scale), 8, 1e-3);
  EXPECT_NEAR(pixelY(-halfWidth, fit->scale), 292, 1e-3);
  EXPECT_FLOAT_EQ(fit->scale.yScale, fit->scale.xScale * 1.25f);
  EXPECT_LT(pixelX(board.PlanPosition[4], fit->scale), 1595);
  EXPECT_FALSE(fitByWidthNote().empty());
}

// A fixed scale is the user's: kept even when the board runs off the view.
TEST(FitPlanTest, UserScaleIsKeptForAWideBoard) {
  ViewFrame frame = kFrame;
  frame.maxHeight = 300;
  frame.userScaleOn = true;
  frame.userScaleLength = 8 * 30.48f;
  const auto fit = fitPlanScales({}, frame, waveBoard());
  EXPECT_FLOAT_EQ(fit->scale.xScale, 1590 / 243.84f);
  EXPECT_FALSE(fit->fitByWidth);
}

TEST(FitPlanTest, LockedScaleStays) {
  ViewScale locked{3, 4, -100, -700, true};
  const auto fit = fitPlanScales(locked, kFrame, waveBoard());
  EXPECT_EQ(fit->scale, locked);
  EXPECT_FALSE(fit->fitByWidth);
}

TEST(FitPlanTest, BoardOfNoLengthIsAFittingError) {
  auto board = waveBoard();
  board.PlanPosition[4] = 0;
  // The length is the divisor of the scale, so zero has to come back as an error value and not as
  // an infinite scale.
  const auto fit = fitPlanScales({}, kFrame, board);
  ASSERT_FALSE(fit.ok());
  EXPECT_EQ(fit.error().message,
            "The has been an error in trying to set up the scales for the plan shape. This error "
            "cannot be corrected, you may wish to use UNDO to go back to a board that did not "
            "cause an error. The error was 'Division by zero'.");
}

// A compared board drawn in the same view: on auto scale the span from the
// further tail end to the further nose end fills the width and the wider of
// the two fills the height when it must; a user scale ignores it.
TEST(FitPlanTest, AutoScaleShowsTheOtherBoardWhole) {
  const auto board = waveBoard();
  const double length = board.PlanPosition[4];
  struct Case {
    const char* what;
    FitExtent other;
    double from, to;  // the span expected across the view
  };
  const Case cases[] = {
      {"longer at the nose", {0, length + 30, 40}, 0, length + 30},
      {"ahead of the tail", {-20, length - 20, 40}, -20, length},
      {"inside the board", {10, length - 10, 40}, 0, length},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fit = fitPlanScales({}, kFrame, board, c.other);
    ASSERT_TRUE(fit.ok());
    EXPECT_NEAR(pixelX(c.from, fit->scale), 5, 1e-3);
    EXPECT_NEAR(pixelX(c.to, fit->scale), 1595, 1e-2);
    EXPECT_FALSE(fit->fitByWidth);
  }

  // Wider than the view's height at that scale: its width sets the scale
  // (the current board's 357 pixels fit in 450, the other's 530 do not). The
  // status note stays the current board's: it is not too wide itself.
  ViewFrame frame = kFrame;
  frame.maxHeight = 450;
  const auto wide = fitPlanScales({}, frame, board, FitExtent{0, length, 80});
  ASSERT_TRUE(wide.ok());
  EXPECT_FALSE(wide->fitByWidth);
  EXPECT_NEAR(pixelY(40, wide->scale), 8, 1e-3);
  frame.maxHeight = 300;
  EXPECT_TRUE(fitPlanScales({}, frame, board, FitExtent{0, length, 80})->fitByWidth);

  frame = kFrame;
  frame.userScaleOn = true;
  frame.userScaleLength = 8 * 30.48f;
  const auto user = fitPlanScales({}, frame, board, FitExtent{-20, length + 30, 40});
  EXPECT_FLOAT_EQ(user->scale.xScale, 1590 / 243.84f);
  EXPECT_EQ(user->scale.marginX, 5);

  auto empty = board;
  empty.PlanPosition[4] = 0;
  EXPECT_FALSE(fitPlanScales({}, kFrame, empty, FitExtent{0, 200, 40}).ok());
}

TEST(FitFoilTest, AutoScaleShowsTheOtherBoardsFoilWhole) {
  const auto board = waveBoard();
  const double length = board.PlanPosition[4];
  const auto fit = fitFoilScales({}, kFrame, board, false, FitExtent{-15, length + 10, 90});
  ASSERT_TRUE(fit.ok());
  EXPECT_NEAR(pixelX(-15, fit->scale), 5, 1e-3);
  EXPECT_LT(pixelX(length + 10, fit->scale), 1595.01);
  EXPECT_NEAR(pixelY(90, fit->scale), 8, 1e-3);
}

TEST(FitFoilTest, ZeroLineNearTheBottom) {
  ViewFrame frame = kFrame;
  frame.pixelAspect = 1.25;
  const auto fit = fitFoilScales({}, frame, waveBoard(), false);
  ASSERT_TRUE(fit.ok());
  // The zero line lies at 6/7 of the 600 pixel height, about row 514, which leaves a seventh below
  // it.
  EXPECT_FLOAT_EQ(fit->scale.originY, -3600.0f / 7);
  EXPECT_FLOAT_EQ(fit->scale.yScale, fit->scale.xScale * 1.25f);
}

// A foil lengthened in its panel is longer than the plan until the plan
// follows; its nose must still be in the view.
TEST(FitFoilTest, TheLongerOfFoilAndPlanFillsTheWidth) {
  auto board = waveBoard();
  board.FoilPosition[5] = board.PlanPosition[4] + 20;
  const auto fit = fitFoilScales({}, kFrame, board, false);
  ASSERT_TRUE(fit.ok());
  EXPECT_NEAR(pixelX(board.FoilPosition[5], fit->scale), 1595, 1e-3);
}

// A high-rockered nose stays below the top edge.
TEST(FitFoilTest, TheHighestDeckStaysInsideTheView) {
  auto board = waveBoard();
  board.FoilLift[5] = 90;
  const auto fit = fitFoilScales({}, kFrame, board, false);
  ASSERT_TRUE(fit.ok());
  EXPECT_NEAR(pixelY(board.FoilLift[5] + board.FoilThickness[5], fit->scale), 8, 1e-3);
  EXPECT_FLOAT_EQ(fit->scale.originY, -3600.0f / 7);
}

TEST(FitFoilTest, ExpandedViewStretchesTheBowToTheTop) {
  const auto board = waveBoard();
  const auto fit = fitFoilScales({}, kFrame, board, true);
  ASSERT_TRUE(fit.ok());
  EXPECT_EQ(fit->scale.originY, -570);  // 19/20 of the height
  const double bowDeck = board.FoilLift[5] + board.FoilThickness[5];
  // The bow deck is put 10 pixels below the top, so its height spans the 560 rows up from the zero
  // line at 570.
  EXPECT_NEAR(pixelY(bowDeck, fit->scale), 10, 1e-3);
}

TEST(FitFoilTest, ExpandedViewOfAFlatBowKeepsTheNormalScale) {
  auto board = waveBoard();
  // With both at zero the bow has no height to divide the 560 rows by, so the vertical scale must
  // stay that of the normal view.
  board.FoilLift[5] = 0;
  board.FoilThickness[5] = 0;
  const auto fit = fitFoilScales({}, kFrame, board, true);
  ASSERT_TRUE(fit.ok());
  EXPECT_EQ(fit->scale.yScale, fit->scale.xScale);
}

// --- Zoom --------------------------------------------------------------------

TEST(ZoomTest, WideRectangleFillsTheWidth) {
  const ViewScale before{2, 2, 5, -300, false};
  const auto zoom = zoomToRectangle(before, {100, -100}, {500, -50}, 1600, 600, 1);
  ASSERT_TRUE(zoom.has_value());
  // The rectangle covers 200 by 25 cm at the old scale. The width allows 7.95 pixels per
  // centimetre and the height 590 / 25 = 23.6; the smaller one is taken so that both sides fit.
  EXPECT_FLOAT_EQ(zoom->xScale, 1590.0f / 200);
  EXPECT_EQ(zoom->yScale, zoom->xScale);
  EXPECT_TRUE(zoom->scaleLocked);
  // The rectangle's left side at the left edge, its lower side at the bottom.
  EXPECT_NEAR(positionFromTail(0, *zoom), 50, 1e-4);
  EXPECT_NEAR(signedHeight(600, *zoom), 25, 1e-4);
}

TEST(ZoomTest, TallRectangleFillsTheHeightAndKeepsThePixelAspect) {
  const ViewScale before{2, 2.5f, 5, -300, false};
  const auto zoom = zoomToRectangle(before, {100, -250}, {140, 50}, 1600, 600, 1.25);
  ASSERT_TRUE(zoom.has_value());
  EXPECT_FLOAT_EQ(zoom->yScale, 590.0f / 120);  // 300 logical pixels at 2.5 per cm
  EXPECT_FLOAT_EQ(zoom->yScale / zoom->xScale, 1.25f);
  EXPECT_NEAR(positionFromTail(0, *zoom), 50, 1e-4);
  EXPECT_NEAR(signedHeight(600, *zoom), -20, 1e-4);
}

TEST(ZoomTest, ClicksAndSlivers) {
  const ViewScale before{2, 2, 5, -300, false};
  EXPECT_FALSE(zoomToRectangle(before, {100, -100}, {100, -100}, 1600, 600, 1));
  EXPECT_FALSE(zoomToRectangle(before, {100, -100}, {102, -40}, 1600, 600, 1));
  EXPECT_FALSE(zoomToRectangle(before, {100, -100}, {300, -98}, 1600, 600, 1));
  // Both sides must exceed 2 pixels, so 3 by 3 is the smallest rectangle accepted here; a click
  // with a slight shake does not zoom.
  EXPECT_TRUE(zoomToRectangle(before, {100, -100}, {103, -97}, 1600, 600, 1));
}

TEST(ZoomTest, ExpandedFoilViewDoesNotZoom) {
  EXPECT_TRUE(zoomAllowed(0));
  EXPECT_TRUE(zoomAllowed(7));
  EXPECT_FALSE(zoomAllowed(8));
  EXPECT_FALSE(zoomAllowed(2));
  EXPECT_FALSE(zoomAllowed(3));
}

}  // namespace
}  // namespace kor::designer
