/*
 * Checks the weight breakdown of a box-shaped board against figures worked out by hand. Every test
 * takes a fresh record from fittedBox, and boardDatasheet turns it into a volume, a make-up and a
 * set of weights. The weights can hold an error in place of figures, so each test asserts which of
 * the two it got before reading it. Volumes are in litres, areas in square metres and weights in
 * kilograms.
 */
#include "core/analysis/board_weights.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/analysis/board_datasheet.h"
#include "tests/support/test_boards.h"

namespace kor::analysis {
namespace {

// The box board (deck and bottom 1.12 m² each, stringer 0.6 L) with foams,
// glass, two patches that count, two that must not, the filler coat and
// every fitting in use.
board::BoardRecord fittedBox() {
  board::BoardRecord r = testing::boxBoard();
  r.CoreFoamDensity = 30;
  r.StringerDensity = 600;
  r.DeckSandwichThickness = 0.3f;
  r.DeckSandwichDensity = 80;
  r.BottomSandwichThickness = 0.2f;
  r.BottomSandwichDensity = 100;
  r.DeckGlassWeight = 0.4f;
  r.BottomGlassWeight = 0.5f;
  r.Patches[0] = {50, 150, 0, 0.2f};   // deck, 100 cm of 56 cm² per cm
  r.Patches[1] = {0, 100, -1, 0.1f};   // bottom, likewise
  r.Patches[2] = {80, 80, 0, 0.5f};    // no length: not measured
  r.Patches[3] = {150, 20, -1, 0.0f};  // weighs nothing: never refused
  r.Patches[kFillerCoatEntry].Weight = 0.25f;
  r.Patches[kSandwichGlassEntry].Weight = 0.3f;
  r.FinBox = {.Weight = 0.15f, .InUse = board::kTrue};
  r.DeckBox = {.Weight = 0.2f, .InUse = board::kTrue};
  r.Thrusters = {.Weight = 0.1f, .InUse = board::kTrue};
  r.BackStrap = {.Weight = 0.3f, .InUse = board::kTrue};
  r.FrontStraps = {.Weight = 0.25f, .InUse = board::kTrue};
  r.ExtraWeight = 1.5f;
  return r;
}

TEST(BoardWeights, EveryPartOfAFullyFittedBoard) {
  const board::BoardRecord r = fittedBox();
  const BoardDatasheet sheet = boardDatasheet(r);
  ASSERT_TRUE(sheet.weights) << sheet.weights.error().message;
  const double v = sheet.volume;
  // The skins take 1.12 m² x 0.2 cm = 2.24 litres and 1.12 m² x 0.3 cm = 3.36 litres, and the
  // stringer 0.6. The sheet's own volume is the starting point, because it is only close to 60 and
  // its deviation would show in the core.
  const double core = v - 2.24 - 3.36 - 0.6;
  EXPECT_NEAR(sheet.makeUp.core, core, 2e-3);
  // Sandwich glass is scaled by the core's share of the volume: with 60 litres, 53.8 / 60 x 2.24
  // m² x 0.3 is about 0.603 kg. Each counted patch covers 100 cm x 56 cm = 0.56 m².
  const struct {
    WeightPart part;
    double kg;
  } expected[] = {
      {kBottomSandwichFoam, 2.24 / 1000 * 100},
      {kDeckSandwichFoam, 3.36 / 1000 * 80},
      {kCoreFoam, core / 1000 * 30},
      {kStringer, 0.6 / 1000 * 600},
      {kSandwichGlass, core / v * 2.24 * 0.3},
      {kDeckGlass, 1.12 * 0.4},
      {kBottomGlass, 1.12 * 0.5},
      {kPatches, 0.56 * 0.2 + 0.56 * 0.1},
      {kFillerCoat, 2.24 * 0.25},
      {kBoxes, 0.15 + 0.2 + 2 * 0.1},  // thrusters come in pairs
      {kStraps, 0.3 + 2 * 0.25},       // front straps too
      {kMiscellaneous, 1.5},
  };
  double total = 0;
  for (const auto& [part, kg] : expected) {
    EXPECT_NEAR(sheet.weights->kg[part], kg, 1e-3) << kWeightPartNames[part];
    total += kg;
  }
  EXPECT_NEAR(sheet.weights->total(), total, 5e-3);
}

TEST(BoardWeights, FittingsNotInUseWeighNothing) {
  board::BoardRecord r = fittedBox();
  // The weights stay in the record and just the flags change, so an exact zero shows that the flag
  // alone decides.
  for (board::Integer* inUse : {&r.FinBox.InUse, &r.DeckBox.InUse, &r.Thrusters.InUse,
                                &r.BackStrap.InUse, &r.FrontStraps.InUse}) {
    *inUse = board::kFalse;
  }
  const BoardDatasheet sheet = boardDatasheet(r);
  ASSERT_TRUE(sheet.weights);
  EXPECT_EQ(sheet.weights->kg[kBoxes], 0.0);
  EXPECT_EQ(sheet.weights->kg[kStraps], 0.0);
}

TEST(BoardWeights, SkinsThickerThanTheBoardLeaveNoCoreRatherThanANegativeOne) {
  board::BoardRecord r = fittedBox();
  // Two skins of 4 cm need 2 x 44.8 = 89.6 litres, more than the whole box holds, so plain
  // subtraction would give a negative core.
  r.DeckSandwichThickness = 4;
  r.BottomSandwichThickness = 4;
  const BoardDatasheet sheet = boardDatasheet(r);
  ASSERT_TRUE(sheet.weights);
  EXPECT_EQ(sheet.makeUp.core, 0.0);
  EXPECT_EQ(sheet.weights->kg[kCoreFoam], 0.0);
  EXPECT_EQ(sheet.weights->kg[kSandwichGlass], 0.0);
}

TEST(BoardWeights, ABoardOfNoVolumeGivesFiniteWeights) {
  board::BoardRecord r = fittedBox();
  // With no thickness the core's share of the volume would be 0 / 0, which has to come out as zero
  // and not as NaN.
  r.FoilThickness.fill(0.0f);
  const BoardDatasheet sheet = boardDatasheet(r);
  ASSERT_TRUE(sheet.weights);
  EXPECT_EQ(sheet.volume, 0.0);
  EXPECT_EQ(sheet.centreOfVolume, 0.0);
  for (const double kg : sheet.weights->kg) EXPECT_TRUE(std::isfinite(kg));
  EXPECT_EQ(sheet.weights->kg[kSandwichGlass], 0.0);
  EXPECT_NEAR(sheet.weights->kg[kMiscellaneous], 1.5, 1e-6);
}

TEST(BoardWeights, APatchThatStartsAfterItEndsIsRefusedByNumber) {
  board::BoardRecord r = fittedBox();
  // The array index counts from zero but the message counts from one, so entry 1 is reported as
  // patch 2.
  r.Patches[1] = {120, 40, -1, 0.1f};
  const BoardDatasheet sheet = boardDatasheet(r);
  ASSERT_FALSE(sheet.weights);
  EXPECT_EQ(sheet.weights.error().message, "Patch 2 starts at 120.0 cm, after its end at 40.0 cm.");
  // The rest of the sheet stands.
  EXPECT_NEAR(sheet.volume, 60.0, 0.3);
}

}  // namespace
}  // namespace kor::analysis
