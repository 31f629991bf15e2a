/*
 * Converts between a rail's eight stored fractions and eight whole-number sliders. One table ties
 * each slider to its place in the rail's A or B array, and both directions of the conversion go
 * through it. While sliding, keepSliderOrder corrects the integers, where equal partners are
 * allowed; railFromSliders then opens the small gaps the stored rail needs.
 */
#include "core/rails/rail_sliders.h"

#include <algorithm>
#include <cmath>

namespace kor::rails {
namespace {

struct Place {
  bool inA;
  int index;
};

// Indexed by RailSlider, so the rows must stay in the order of that enum.
constexpr std::array<Place, kRailSliderCount> kPlaces = {{
    {true, 0},   // Deck Flat
    {false, 0},  // Rail Tuck
    {true, 2},   // Rail Depth
    {false, 2},  // Rail Height
    {true, 1},   // Dome Deck
    {true, 3},   // Thick Rail
    {false, 1},  // Tuck Hardness
    {false, 3},  // Tuck Curve
}};

// An index out of range is held to the nearest end, so 9 reads as Tuck Curve instead of running
// past the table.
const Place& placeOf(int slider) {
  return kPlaces[static_cast<std::size_t>(std::clamp(slider, 0, kRailSliderCount - 1))];
}

int& at(RailSliders& sliders, int k) { return sliders[static_cast<std::size_t>(k)]; }

}  // namespace

board::Single railValue(const board::RailShape& rail, int slider) {
  const Place& p = placeOf(slider);
  return (p.inA ? rail.A : rail.B)[static_cast<std::size_t>(p.index)];
}

// Returns a reference into the rail, so assigning to the result changes the rail itself.
board::Single& railValue(board::RailShape& rail, int slider) {
  const Place& p = placeOf(slider);
  return (p.inA ? rail.A : rail.B)[static_cast<std::size_t>(p.index)];
}

RailSliders slidersFromRail(const board::RailShape& rail) {
  RailSliders sliders{};
  for (int k = 0; k < kRailSliderCount; ++k) {
    const double v = 1000.0 * railValue(rail, k);
    // Clamping before rounding keeps a huge fraction within what lround and int can hold.
    at(sliders, k) =
        std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, 0.0, 1000.0))) : 0;
  }
  return sliders;
}

void keepSliderOrder(RailSliders& s, int moved) {
  // These two pairs are checked whichever slider moved. Raising Deck Flat pushes Dome Deck up,
  // while pulling Dome Deck below Deck Flat only brings it back.
  at(s, kDomeDeck) = std::max(at(s, kDomeDeck), at(s, kDeckFlat));
  at(s, kTuckHardness) = std::max(at(s, kTuckHardness), at(s, kRailTuck));
  // With Rail Depth moved to 400, Thick Rail at 600 stays and Rail Height at 500 comes down to
  // 400.
  if (moved == kRailDepth || moved == kThickRail) {
    at(s, kThickRail) = std::max(at(s, kThickRail), at(s, kRailDepth));
    at(s, kRailHeight) = std::min(at(s, kRailHeight), at(s, kRailDepth));
  }
  if (moved == kRailHeight || moved == kTuckCurve) {
    at(s, kTuckCurve) = std::min(at(s, kTuckCurve), at(s, kRailHeight));
    at(s, kRailDepth) = std::max(at(s, kRailDepth), at(s, kRailHeight));
  }
}

board::RailShape railFromSliders(const RailSliders& sliders) {
  board::RailShape rail;
  for (int k = 0; k < kRailSliderCount; ++k) {
    railValue(rail, k) = static_cast<board::Single>(sliders[static_cast<std::size_t>(k)]) / 1000.0f;
  }
  auto& deckFlat = railValue(rail, kDeckFlat);
  auto& railDepth = railValue(rail, kRailDepth);
  // Equal sliders of 300 are stored as 0.29 and 0.30: the upper value stays and the lower gives
  // way. With Dome Deck at 0 both end at 0.
  if (deckFlat >= railValue(rail, kDomeDeck)) {
    deckFlat = std::max(railValue(rail, kDomeDeck) - 0.01f, 0.0f);
  }
  if (railValue(rail, kThickRail) <= railDepth) {
    railDepth = std::max(railValue(rail, kThickRail) - 0.01f, 0.0f);
  }
  return rail;
}

}  // namespace kor::rails
