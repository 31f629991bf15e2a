/*
 * Checks the path from a board's stored fittings to the texts in the boxes and back again. The
 * tests build a board, let filled() produce the edit a window would hand over, change a box or
 * switch in it, and apply it to the board. Applying answers with a list of errors, one for each
 * refused box, and an empty list means all was accepted. Toe-in is checked apart from the boxes,
 * as plain geometry.
 */
#include "core/designer/board_fittings.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/units/length_parse.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

constexpr auto kMetric = units::DisplayUnits::Metric;
constexpr auto kImperial = units::DisplayUnits::Imperial;

// A board whose fittings hold values no box can show exactly.
board::BoardRecord fittedBoard() {
  board::BoardRecord b = testing::waveBoard();
  b.BackStrap = {14.1234567f, 3.3333333f, 61.987654f, 0.1234567f, board::kTrue};
  b.FrontStraps = {15.55555f, 3.21f, 88.888888f, 7.7777777f, 0.1745329f, 0.0987654f, board::kTrue};
  b.FinBox = {20.0101f, 1.2345678f, 2.2222222f, 9.8765432f, 0.3333333f, board::kTrue, 1};
  b.Thrusters = {11.11111f,  1.0f / 3,   1.5f,         30.303030f, 12.345678f,
                 0.0523599f, 0.1111111f, board::kTrue, 0};
  b.DeckBox = {25.4f, 2.54f, 1.27f, 120.12345f, 0.45678f, board::kFalse, 0};
  b.DeckGlassWeight = 0.7777777f;
  b.BottomGlassWeight = 0.6666666f;
  b.Patches[0] = {10.123456f, 40.98765f, -1, 0.0555555f};
  b.Patches[4].Weight = 0.2222222f;
  b.Patches[5].Weight = 0.3456789f;
  b.CoreFoamDensity = 24.123456f;
  b.StringerThickness = 0.3175f;
  b.ExtraWeight = 0.123456f;
  return b;
}

// Every box of a tab as the window fills it, with `typed` put into the
// box labelled `label`.
FittingsEdit filled(board::BoardRecord& board, FittingsTab tab, units::DisplayUnits units,
                    std::string_view label = {}, std::string typed = {}) {
  FittingsEdit edit;
  std::vector<FittingsField> fields = fittingsFields(tab);
  // The boxes of the patch rows come from patchFields() and not from fittingsFields(), so this tab
  // has to collect both.
  if (tab == FittingsTab::Glassing) {
    for (int k = 0; k < kPatchRows; ++k) {
      for (const FittingsField& f : patchFields(k)) fields.push_back(f);
    }
  }
  for (const FittingsField& field : fields) {
    const std::string shown = showField(field.format, field.value(board), units);
    // Each box carries the text it was filled with and the text it holds now. Equal texts mean the
    // box was left alone, which is how applying knows not to read it back.
    edit.fields.push_back({field, shown, field.label == label ? typed : shown});
  }
  // The switches for use, fin type and patch side are not set here, and applying takes that as no
  // change. The edit's own units are not set either.
  return edit;
}

// Reading back a shown text would lose digits: a deck glass weight of 0.7777777 shows as
// 0.778kg/m², and would return as 0.778. One board goes through all the tabs before the
// comparison, so a change made by any of them is caught.
TEST(BoardFittingsTest, BoxesLeftAloneKeepTheExactValuesOnEveryTab) {
  for (const auto units : {kMetric, kImperial}) {
    board::BoardRecord board = fittedBoard();
    const board::BoardRecord before = board;
    for (int t = 0; t < kFittingsTabCount; ++t) {
      const auto tab = static_cast<FittingsTab>(t);
      EXPECT_TRUE(applyFittingsEdit(board, tab, filled(board, tab, units)).empty());
    }
    EXPECT_EQ(board, before);
  }
}

// Stored values are in centimetres, kilograms and radians whatever was typed: "6in" becomes 6 ×
// 2.54 = 15.24, and "10°" becomes about 0.1745. Weights are accepted with or without their unit,
// and an emptied weight box means 0.
TEST(BoardFittingsTest, EditedBoxesAreReadInTheirFormats) {
  board::BoardRecord board = fittedBoard();
  struct Case {
    FittingsTab tab;
    std::string_view label;
    std::string typed;
    // Picks out the one stored value the typed text should reach.
    float (*read)(const board::BoardRecord&);
    float expected;
  } cases[] = {
      {FittingsTab::BackStrap, "Strap Length", "6in",
       [](const board::BoardRecord& b) { return b.BackStrap.StrapLength; }, 15.24f},
      {FittingsTab::BackStrap, "Weight", "0.25Kg",
       [](const board::BoardRecord& b) { return b.BackStrap.Weight; }, 0.25f},
      {FittingsTab::FinBox, "Weight", " 0.25 ",
       [](const board::BoardRecord& b) { return b.FinBox.Weight; }, 0.25f},
      {FittingsTab::FrontStraps, "Angle", "10\xC2\xB0",
       [](const board::BoardRecord& b) { return b.FrontStraps.Angle; },
       static_cast<float>(10 * std::numbers::pi / 180)},
      {FittingsTab::Thrusters, "Toe in Angle", "-2",
       [](const board::BoardRecord& b) { return b.Thrusters.ToeInAngle; },
       static_cast<float>(-2 * std::numbers::pi / 180)},
      {FittingsTab::Foam, "Core Foam Density (Kg/m\xC2\xB3)", "32",
       [](const board::BoardRecord& b) { return b.CoreFoamDensity; }, 32.0f},
      {FittingsTab::Glassing, "Filler Coat Weight", "",
       [](const board::BoardRecord& b) { return b.Patches[4].Weight; }, 0.0f},
  };
  for (const Case& c : cases) {
    const auto errors =
        applyFittingsEdit(board, c.tab, filled(board, c.tab, kMetric, c.label, c.typed));
    EXPECT_TRUE(errors.empty()) << c.typed;
    EXPECT_FLOAT_EQ(c.read(board), c.expected) << c.typed;
  }
}

// Glass, filler coat and patch weights are per square metre: shown in kg/m²,
// or oz/yd² in imperial, and read in the unit typed or the session's.
TEST(BoardFittingsTest, LaminateWeightsShowAndReadAnAreaWeight) {
  // 1 kg/m² is 29.49352 oz/yd², so 0.55 gives 16.2214, shown as 16.22.
  EXPECT_EQ(showField(FieldFormat::LaminateWeight, 0.55f, kMetric), "0.550kg/m\xC2\xB2");
  EXPECT_EQ(showField(FieldFormat::LaminateWeight, 0.55f, kImperial), "16.22oz/yd\xC2\xB2");
  struct Case {
    std::string typed;
    units::DisplayUnits units;
    float kgPerSquareMetre;
  } cases[] = {
      {"0.55", kMetric, 0.55f},
      {"0.55kg/m\xC2\xB2", kImperial, 0.55f},
      {"6", kImperial, 6 / 29.49352f},
      {"6 oz/yd\xC2\xB2", kMetric, 6 / 29.49352f},
      {"16.22oz/yd\xC2\xB2", kImperial, 0.55f},
  };
  for (const Case& c : cases) {
    board::BoardRecord board = fittedBoard();
    FittingsEdit edit = filled(board, FittingsTab::Glassing, c.units, "Deck Weight", c.typed);
    // filled() uses the units only to show the values. The edit needs them as well, because a
    // number typed without a unit is read in them: 6 in imperial is 6 / 29.49352, about 0.2034
    // kg/m². A typed unit wins over this setting.
    edit.units = c.units;
    EXPECT_TRUE(applyFittingsEdit(board, FittingsTab::Glassing, edit).empty()) << c.typed;
    // The tolerance covers the rounding of the shown text: 16.22 reads back as about 0.54995, not
    // 0.55.
    EXPECT_NEAR(board.DeckGlassWeight, c.kgPerSquareMetre, 5e-4) << c.typed;
    // The weights left alone keep their exact values.
    EXPECT_EQ(board.BottomGlassWeight, fittedBoard().BottomGlassWeight);
  }
}

TEST(BoardFittingsTest, UnreadableAndNegativeValuesKeepTheBoardsValue) {
  struct Case {
    FittingsTab tab;
    std::string_view label;
    std::string typed;
    std::string message;  // empty: the unit parser's message for the text
  } cases[] = {
      {FittingsTab::BackStrap, "From Tail", "1m50cm", ""},
      {FittingsTab::FinBox, "Box Length", "abc", ""},
      {FittingsTab::FinBox, "Weight", "-0.1Kg", "A weight cannot be negative."},
      {FittingsTab::Glassing, "Deck Weight", "-1", "A weight cannot be negative."},
      {FittingsTab::Foam, "Stringer Density (Kg/m\xC2\xB3)", "-5", "A density cannot be negative."},
      {FittingsTab::Foam, "Miscellaneous Additional Weight (Kg)", "-2",
       "A weight cannot be negative."},
      {FittingsTab::Thrusters, "Weight", "heavy",
       "'heavy' is not a number. Please type the value as a number."},
  };
  for (const Case& c : cases) {
    // A new board for each case, so that the comparison at the end covers the whole record and
    // shows that a refused box changes nothing else.
    board::BoardRecord board = fittedBoard();
    const board::BoardRecord before = board;
    const auto errors =
        applyFittingsEdit(board, c.tab, filled(board, c.tab, kImperial, c.label, c.typed));
    ASSERT_EQ(errors.size(), 1u) << c.typed;
    EXPECT_EQ(errors[0].label, c.label);
    // For lengths the expected message is taken from the parser itself, so such a case needs a
    // text the parser refuses in the short context, like "1m50cm".
    const std::string expected =
        c.message.empty() ? units::ParseLength(c.typed, units::ParseContext::Short).error().message
                          : c.message;
    EXPECT_EQ(errors[0].error.message, expected);
    EXPECT_EQ(board, before) << c.typed;
  }
}

TEST(BoardFittingsTest, SwitchesAreWrittenOnlyWhenChanged) {
  board::BoardRecord board = fittedBoard();
  // This patch's switch is not touched below, so the 1 must survive as it is.
  board.Patches[1].OnBottom = 1;  // any non-zero reads as a bottom patch
  FittingsEdit edit = filled(board, FittingsTab::Glassing, kMetric);
  edit.onBottom[0] = false;
  EXPECT_TRUE(applyFittingsEdit(board, FittingsTab::Glassing, edit).empty());
  EXPECT_EQ(board.Patches[0].OnBottom, 0.0f);
  EXPECT_EQ(board.Patches[1].OnBottom, 1.0f);

  // Filled again from the changed board, since an edit belongs to one tab.
  edit = filled(board, FittingsTab::Thrusters, kMetric);
  edit.inUse = false;
  edit.finType = 1;
  EXPECT_TRUE(applyFittingsEdit(board, FittingsTab::Thrusters, edit).empty());
  EXPECT_EQ(board.Thrusters.InUse, board::kFalse);
  EXPECT_EQ(board.Thrusters.FinType, 1);
  EXPECT_EQ(board.FinBox.FinType, 1);  // another tab's switch is untouched
}

// The given distance is how far from the stringer the thruster's line passes at the bow. The angle
// comes back in degrees, although the board stores radians. toeInDistance() is the inverse: 20 -
// 200 × tan(2.862°) is 10 again.
TEST(BoardFittingsTest, ToeInPointsTheThrustersAtTheGivenPoint) {
  board::BoardRecord board = fittedBoard();
  board.Thrusters.FromTail = 30;
  board.Thrusters.FromStringer = 20;
  board.FoilPosition[board::kFoilBow] = 230;
  // 200 cm ahead and 10 cm nearer the stringer: atan(10 / 200).
  ASSERT_TRUE(toeInAngle(board, 10));
  EXPECT_NEAR(*toeInAngle(board, 10), std::atan(0.05) * 180 / std::numbers::pi, 1e-9);
  EXPECT_NEAR(toeInDistance(board, *toeInAngle(board, 10)), 10, 1e-9);
  // With the thrusters level with the bow there is no length ahead to aim over, so no angle is
  // given.
  board.Thrusters.FromTail = 230;
  EXPECT_FALSE(toeInAngle(board, 10));
}

}  // namespace
}  // namespace kor::designer
