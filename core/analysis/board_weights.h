#pragma once
// What a board is made of: its volume split into sandwich foam, core foam and
// stringer, and its weight in twelve parts (foams, stringer, glass, patches,
// filler coat, fittings and the rest), from the board's laminate, foam and
// fitting data and the engine's integrals.
//
// Units: volumes in litres, areas in m², densities in kg/m³, glass, patch
// and filler weights in kg/m², fitting weights in kg.

#include <array>
#include <string_view>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/shapelib/board_integrals.h"
#include "core/shapelib/board_shape.h"

namespace kor::analysis {

// The volume of each material, litres. The core foam is what the sandwich
// skins and the stringer leave of the board, never less than nothing (skins
// thicker than a thin board would otherwise make it negative).
struct VolumeMakeUp {
  double total = 0;
  double bottomSandwich = 0;
  double deckSandwich = 0;
  double core = 0;
  double stringer = 0;
};
VolumeMakeUp volumeMakeUp(const board::BoardRecord& record,
                          const shapelib::BoardIntegrals& integrals);

// The weight parts in the order the weight chart lists them.
enum WeightPart : int {
  kBottomSandwichFoam = 0,
  kDeckSandwichFoam,
  kCoreFoam,
  kStringer,
  kSandwichGlass,
  kDeckGlass,
  kBottomGlass,
  kPatches,
  kFillerCoat,
  kBoxes,
  kStraps,
  kMiscellaneous,
  kWeightPartCount
};
inline constexpr std::array<std::string_view, kWeightPartCount> kWeightPartNames = {
    "Bottom Sandwich Foam", "Deck Sandwich Foam", "Core Foam",        "Stringer",
    "Sandwich Glass",       "Deck Glass",         "Bottom Glass",     "Patches",
    "Filler Coat",          "Weight of Boxes",    "Weight of Straps", "Miscellaneous"};

// Patches 0 to 3 are the board's patches; the two after them hold the
// weights per m² of the filler coat and of the sandwich glass.
inline constexpr int kPatchCount = 4;
inline constexpr int kFillerCoatEntry = 4;
inline constexpr int kSandwichGlassEntry = 5;

struct WeightBreakdown {
  std::array<double, kWeightPartCount> kg{};
  double total() const;
};

// The weights of the board compiled in shape, whose whole-board integrals
// are given. Each patch that weighs something is measured over its own
// stretch of the board's deck (or bottom) surface; a patch that weighs
// something and starts after it ends is refused with a message naming it,
// rather than being measured backwards.
Result<WeightBreakdown> boardWeights(const shapelib::BoardShape& shape,
                                     const board::BoardRecord& record,
                                     const shapelib::BoardIntegrals& integrals,
                                     int samples = shapelib::kDefaultSamples);

}  // namespace kor::analysis
