#pragma once
// The rail designer's eight sliders and the rail they stand for. Slider k
// shows 1000 x one fraction of the section's RailShape:
//   0 Deck Flat A(0)    1 Rail Tuck B(0)    2 Rail Depth A(2)      3 Rail Height B(2)
//   4 Dome Deck A(1)    5 Thick Rail A(3)   6 Tuck Hardness B(1)   7 Tuck Curve B(3)
// Moving a slider keeps the rail's orderings by moving its partner, and the
// stored rail keeps Deck Flat and Rail Depth 0.01 below their partners (never
// below 0), which keeps every piece of the section from folding.

#include <array>
#include <string_view>

#include "core/board/board_record.h"

namespace kor::rails {

enum RailSlider : int {
  kDeckFlat = 0,
  kRailTuck,
  kRailDepth,
  kRailHeight,
  kDomeDeck,
  kThickRail,
  kTuckHardness,
  kTuckCurve,
  kRailSliderCount
};

inline constexpr int kSliderMaximum = 1000;
using RailSliders = std::array<int, kRailSliderCount>;

inline constexpr std::array<std::string_view, kRailSliderCount> kRailSliderNames = {
    "Deck Flat", "Rail Tuck",  "Rail Depth",    "Rail Height",
    "Dome Deck", "Thick Rail", "Tuck Hardness", "Tuck Curve"};

// The fraction slider k stands for.
board::Single railValue(const board::RailShape& rail, int slider);
board::Single& railValue(board::RailShape& rail, int slider);

// The sliders' positions for a rail (1000 x each fraction, rounded, kept in
// 0..1000; a value that is not a number shows as 0).
RailSliders slidersFromRail(const board::RailShape& rail);
// Moves the partners of the slider that moved so the orderings hold: Dome
// Deck not below Deck Flat, Tuck Hardness not below Rail Tuck, Thick Rail not
// below Rail Depth and Rail Height not above it (when either moves), Tuck
// Curve not above Rail Height and Rail Depth not below it (when either moves).
void keepSliderOrder(RailSliders& sliders, int moved);
// The rail the sliders give: value / 1000, then Deck Flat 0.01 below Dome
// Deck when it is not below it, Rail Depth 0.01 below Thick Rail when it is
// not below it, neither below 0.
board::RailShape railFromSliders(const RailSliders& sliders);

}  // namespace kor::rails
