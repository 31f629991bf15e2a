/*
 * Reduces the nine ratings to the four overall figures and moves ratings and comment between
 * caller and board record. Ratings are clamped both on reading and on storing, so an out-of-range
 * value passes neither way. Counting and storing a comment go through the same trimming, so both
 * work on the same text.
 */
#include "core/designer/board_comments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/text/ansi.h"

namespace kor::designer {
namespace {

int average(const Ratings& ratings, std::initializer_list<int> which) {
  double sum = 0;
  for (int k : which) sum += ratings[static_cast<std::size_t>(k)];
  // lround takes halves away from zero: ratings of 80 and 71 sum to 151, and 75.5 becomes 76.
  return static_cast<int>(std::lround(sum / static_cast<double>(which.size())));
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::array<int, 4> overallPerformance(const Ratings& r) {
  return {average(r, {0, 1, 2, 3, 4, 5, 6, 7, 8}), average(r, {0, 1, 3, 8}), average(r, {0, 8}),
          average(r, {0, 2, 5, 6})};
}

Ratings boardRatings(const board::BoardRecord& board) {
  Ratings ratings{};
  for (int k = 0; k < kRatingCount; ++k) {
    ratings[static_cast<std::size_t>(k)] =
        std::clamp<int>(board.PerformanceRatings[static_cast<std::size_t>(k)], 0, 100);
  }
  return ratings;
}

std::size_t storedCommentLength(std::string_view comment) {
  return text::toAnsi(trimmed(comment)).size();
}

void storeComments(board::BoardRecord& board, std::string_view comment, const Ratings& ratings) {
  // The trimmed view points into the caller's text, which must outlive this call.
  board::setText(board.CommentText, trimmed(comment));
  for (int k = 0; k < kRatingCount; ++k) {
    board.PerformanceRatings[static_cast<std::size_t>(k)] =
        static_cast<board::Integer>(std::clamp(ratings[static_cast<std::size_t>(k)], 0, 100));
  }
}

}  // namespace kor::designer
