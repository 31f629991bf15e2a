/*
 * Checks how nine ratings become four overall figures, and how storing a comment trims its text
 * and holds each rating within 0 to 100.
 */
#include "core/designer/board_comments.h"

#include <gtest/gtest.h>

namespace kor::designer {
namespace {

TEST(BoardComments, OverallFiguresFromTheRatings) {
  struct Case {
    Ratings ratings;
    std::array<int, 4> overall;
  };
  // A lone 100 shows how many ratings share a figure: 11 is 100/9, 25 is 100/4 and 50 is 100/2.
  const Case cases[] = {
      {{50, 50, 50, 50, 50, 50, 50, 50, 50}, {50, 50, 50, 50}},
      {{100, 0, 0, 0, 0, 0, 0, 0, 0}, {11, 25, 50, 25}},
      // Directional stability counts in wave, slalom and speed, not surfing.
      {{0, 0, 0, 0, 0, 0, 0, 0, 100}, {11, 25, 50, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(overallPerformance(c.ratings), c.overall);
}

TEST(BoardComments, StoresTheTrimmedCommentAndHeldRatings) {
  board::BoardRecord board{};
  storeComments(board, "  Fast in small surf.\n", {100, 120, -5, 0, 0, 0, 0, 0, 50});
  EXPECT_EQ(board::getText(board.CommentText), "Fast in small surf.");
  // The field keeps its full 255 characters after storing this 19-character comment, so its size
  // tells nothing about the text.
  EXPECT_EQ(board.CommentText.size(), 255u);
  EXPECT_EQ(board.PerformanceRatings[1], 100);
  EXPECT_EQ(board.PerformanceRatings[2], 0);
  EXPECT_EQ(boardRatings(board)[8], 50);
}

}  // namespace
}  // namespace kor::designer
