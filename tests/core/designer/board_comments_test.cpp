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

// The counter counts what the file keeps: blanks at the ends do not count, and
// every character, in the code page or not, takes one place.
TEST(BoardComments, StoredLengthCountsWhatTheFileKeeps) {
  EXPECT_EQ(storedCommentLength("  Fast.\n"), 5u);
  EXPECT_EQ(storedCommentLength("caf\xC3\xA9 \xE2\x82\xAC"
                                "5"),
            7u);  // é and € are in the code page
  EXPECT_EQ(storedCommentLength("\xE5\xA4\xA7\xE6\xB3\xA2"), 2u);  // two '?'
  const std::string full(kCommentCapacity, 'x');
  board::BoardRecord board{};
  storeComments(board, full, boardRatings(board));
  EXPECT_EQ(board::getText(board.CommentText), full);
}

}  // namespace
}  // namespace kor::designer
