#pragma once
// A board's comments and its nine performance ratings (0 to 100), and the
// four overall figures the comments window shows from them.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/board/board_record.h"

namespace kor::designer {

inline constexpr int kRatingCount = 9;
using Ratings = std::array<int, kRatingCount>;

// The ratings' names, by index in the board record.
inline constexpr std::array<std::string_view, kRatingCount> kRatingNames = {
    "Speed",           "Acceleration", "Manoeuvrability",
    "Jibing",          "Transitions",  "Front Side Waves",
    "Back Side Waves", "Jumping",      "Directional Stability"};

// Overall wave (all nine), slalom (speed, acceleration, jibing, directional
// stability), speed sailing (speed, directional stability) and surfing
// (speed, manoeuvrability, front and back side waves), as whole numbers.
std::array<int, 4> overallPerformance(const Ratings& ratings);

// The board's ratings, each held to 0..100.
Ratings boardRatings(const board::BoardRecord& board);
// The characters a board file keeps of a comment.
inline constexpr std::size_t kCommentCapacity = 255;
// How many of those a comment takes once stored: without its leading and
// trailing blanks, one per character (a character the file's code page cannot
// hold is kept as '?').
std::size_t storedCommentLength(std::string_view comment);

// Stores the comment (without leading and trailing blanks) and the ratings.
void storeComments(board::BoardRecord& board, std::string_view comment, const Ratings& ratings);

}  // namespace kor::designer
