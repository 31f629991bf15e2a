#include "core/designer/ghost_section.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/canvas/recording_canvas.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using testing::waveBoard;

// The span across a drawn outline, in pixels.
double drawnWidth(const canvas::DrawnFigure& figure) {
  const auto [low, high] =
      std::minmax_element(figure.points.begin(), figure.points.end(),
                          [](const canvas::Point& a, const canvas::Point& b) { return a.x < b.x; });
  return high->x - low->x;
}

CompareGhost comparedWith(const board::BoardRecord& board) {
  CompareGhost ghost;
  ghost.board = board;
  ghost.name = "Other";
  return ghost;
}

// A compared board 6 cm wider at the mid section: its mid section is drawn in
// the ghost's dashed line at its own width, and the frame is fitted to it so
// both sections are whole.
TEST(GhostSectionTest, TheWiderComparedSectionIsDrawnAtItsWidthAndSetsTheFrame) {
  const auto current = waveBoard();
  auto wider = current;
  wider.PlanWidth[2] += 6;
  const auto ghost = ghostSectionAt(comparedWith(wider), 2);
  ASSERT_TRUE(ghost.has_value());
  const auto own = rails::railSections(shapelib::BoardShape(current))[2];
  EXPECT_GT(ghost->section.width, own.width + 5);

  const auto frame = fitBothSections(own, ghost, rails::RailView::Whole, 800, 400);
  const auto expected =
      rails::fitRailFrame(ghost->section.width, own.thickness, rails::RailView::Whole, 800, 400);
  EXPECT_DOUBLE_EQ(frame.scale, expected.scale);

  canvas::RecordingCanvas canvas(800, 400);
  drawGhostSection(canvas, *ghost, frame);
  ASSERT_EQ(canvas.figures().size(), 1u);
  const auto& outline = canvas.figures().front();
  EXPECT_EQ(outline.pen.color, kGhostColour);
  EXPECT_EQ(outline.pen.style, canvas::PenStyle::Dash);
  EXPECT_NEAR(drawnWidth(outline), ghost->section.width * frame.scale, 1.0);
  EXPECT_EQ(canvas.pen(), canvas::Pen{});  // the caller's pen is back
}

TEST(GhostSectionTest, NothingIsComparedNothingIsDrawn) {
  EXPECT_FALSE(ghostSectionAt(CompareGhost{}, 2));
  EXPECT_FALSE(ghostSliceAt(waveBoard(), CompareGhost{}, 100));
  const auto own = rails::railSections(shapelib::BoardShape(waveBoard()))[2];
  const auto alone = fitBothSections(own, std::nullopt, rails::RailView::Half, 800, 400);
  EXPECT_DOUBLE_EQ(
      alone.scale,
      rails::fitRailFrame(own.width, own.thickness, rails::RailView::Half, 800, 400).scale);
}

// A slice of the compared board is taken where the alignment lays it: a
// board 20 cm shorter laid at the nose starts 20 cm ahead of the current
// tail, so the current board's x is the ghost's x - 20 (and behind its tail
// there is no ghost).
TEST(GhostSectionTest, ASliceIsTakenWhereTheAlignmentLaysTheComparedBoard) {
  const auto current = waveBoard();
  auto ghost = comparedWith(current);
  const shapelib::BoardShape shape(current);
  const double x = shape.foilLength() / 2;
  const auto same = ghostSliceAt(current, ghost, x);
  ASSERT_TRUE(same.has_value());
  EXPECT_DOUBLE_EQ(same->section.width, rails::sectionAt(shape, x).width);

  ghost.align = analysis::CompareAlign::Nose;
  const double shift = ghostShift(current, *ghost.board, ghost.align, false);
  EXPECT_NEAR(shift, 0, 1e-9);
  auto shorter = current;
  for (auto& p : shorter.FoilPosition) p *= 0.9f;
  for (auto& p : shorter.PlanPosition) p *= 0.9f;
  ghost.board = shorter;
  const double nose = ghostShift(current, shorter, ghost.align, false);
  EXPECT_LT(nose, -10);
  const shapelib::BoardShape other(shorter);
  const auto slice = ghostSliceAt(current, ghost, x);
  ASSERT_TRUE(slice.has_value());
  EXPECT_DOUBLE_EQ(slice->section.width, rails::sectionAt(other, x + nose).width);
  EXPECT_FALSE(ghostSliceAt(current, ghost, -nose / 2));
}

}  // namespace
}  // namespace kor::designer
