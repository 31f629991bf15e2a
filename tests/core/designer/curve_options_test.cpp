/*
 * Checks the two curve option windows, one for the plan and one for the foil, and the effect of
 * their options on the panels. A window is loaded from a board, takes clicks that may tick or grey
 * other boxes, and is then applied to the board. Its state is written as a short string, which
 * serves both as the expected picture of the window and as the source of the flags expected in the
 * board. Comparing whole records shows that no other field changed. The last group changes a
 * board's options and compares the enabled boxes with those of panels filled afresh.
 */
#include "core/designer/curve_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/designer/curve_flags.h"
#include "core/designer/show_board_in_panels.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using board::BoardRecord;
using board::kFalse;
using board::kTrue;

// Check boxes written one character each: 'x' ticked, '.' clear, upper case
// or '-' for a box that cannot be clicked ('X' ticked, '-' clear).
char boxChar(const OptionBox& b) {
  if (b.enabled) return b.checked ? 'x' : '.';
  return b.checked ? 'X' : '-';
}
// Greyed boxes count by their tick too, because applying the options writes them just like the
// boxes that can be clicked.
bool ticked(char c) { return c == 'x' || c == 'X'; }

template <std::size_t N>
std::string boxes(const std::array<OptionBox, N>& row) {
  std::string s;
  for (const OptionBox& b : row) s += boxChar(b);
  return s;
}

// "PCurves0..5 VarNoseAng VarBowAng", e.g. "x.-.x. X."
std::string describe(const PlanOptions& o) {
  return boxes(o.PCurves) + ' ' + boxChar(o.VarNoseAng) + boxChar(o.VarBowAng);
}
// "deck FL | rocker FL | Dangles | Kangles", e.g. "...x. x.... ..XX. XX..."
std::string describe(const FoilOptions& o) {
  const std::string fl = boxes(o.FL);
  // The four groups start at positions 0, 6, 12 and 18. The foil test cuts the string at these
  // places, so a change of layout here has to be made there as well.
  return fl.substr(0, 5) + ' ' + fl.substr(5) + ' ' + boxes(o.Dangles) + ' ' + boxes(o.Kangles);
}

// The test board with every curve option off.
BoardRecord plainBoard() {
  BoardRecord b = testing::waveBoard();
  b.FlexiSegment = {};
  b.PlanAngleVariable = {};
  b.FoilAngleVariable = {};
  b.HasWingers = kFalse;
  // The count stays 1 even with no wingers; HasWingers alone says whether there are any.
  b.WingerCount = 1;
  return b;
}

using Clicks = std::vector<std::pair<int, bool>>;

// One run of the plan window: the board's setup, the clicks in order as box index and new state,
// and what must then be shown and stored.
struct PlanCase {
  const char* name;
  std::function<void(BoardRecord&)> setup;
  Clicks clicks;
  const char* shown;  // the window after loading and the clicks
  board::Integer hasWingers;
  board::Integer wingerCount;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class PlanOptionsTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanOptionsTest, ClicksAndAcceptWriteTheOptionFields) {
  const PlanCase& c = GetParam();
  BoardRecord board = plainBoard();
  c.setup(board);
  // The copy is taken after the setup, so the comparison sees only what applying the options
  // changed.
  const BoardRecord before = board;

  PlanOptions o = loadPlanOptions(board);
  for (const auto& [index, checked] : c.clicks) clickPlanCurve(o, index, checked);
  EXPECT_EQ(describe(o), c.shown);

  applyPlanOptions(o, board);
  // Only the option fields change, each to what the window showed.
  BoardRecord expected = before;
  // Plan curve boxes 0 to 5 match the first six flexi flags one to one. Positions 7 and 8 of the
  // string, after the space, are the nose and bow angles.
  for (std::size_t k = 0; k < 6; ++k)
    expected.FlexiSegment[k] = ticked(c.shown[k]) ? kTrue : kFalse;
  expected.PlanAngleVariable[3] = ticked(c.shown[7]) ? kTrue : kFalse;
  expected.PlanAngleVariable[4] = ticked(c.shown[8]) ? kTrue : kFalse;
  expected.HasWingers = c.hasWingers;
  expected.WingerCount = c.wingerCount;
  EXPECT_TRUE(board == expected);
  // These repeat parts of the whole-record check, so that a failure shows which field differs.
  EXPECT_EQ(board.FlexiSegment, expected.FlexiSegment);
  EXPECT_EQ(board.PlanAngleVariable, expected.PlanAngleVariable);
  EXPECT_EQ(board.HasWingers, c.hasWingers);
  EXPECT_EQ(board.WingerCount, c.wingerCount);

  // The accepted board loads back as the window was left.
  EXPECT_EQ(describe(loadPlanOptions(board)), c.shown);
}

const auto noSetup = [](BoardRecord&) {};
const auto twoWingers = [](BoardRecord& b) {
  b.HasWingers = kTrue;
  b.WingerCount = 2;
  b.FlexiSegment[1] = b.FlexiSegment[2] = kTrue;
};

// Winger 2 can be clicked only while winger 1 is ticked, and clearing winger 1 clears it. If the
// board already has winger 2 alone, the tick stays but is greyed, and no winger is counted. Box 4
// or 5 ticks and greys the nose angle, and box 5 also greys the bow angle without ticking it.
// Clearing them makes the angle boxes clickable again but leaves the nose angle ticked.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanOptionsTest,
    ::testing::Values(
        PlanCase{"LoadsTheBoardAnyNonZeroFlagOn",
                 [](BoardRecord& b) {
                   b.FlexiSegment[0] = kTrue;
                   b.FlexiSegment[4] = 1;
                   b.PlanAngleVariable[3] = kTrue;
                 },
                 {},
                 "x.-.x. X.",
                 kFalse,
                 1},
        PlanCase{"BothWingers", noSetup, {{1, true}, {2, true}}, ".xx... ..", kTrue, 2},
        PlanCase{"OneWinger", noSetup, {{1, true}}, ".x.... ..", kTrue, 1},
        PlanCase{
            "UncheckingWinger1UnchecksWinger2", twoWingers, {{1, false}}, "..-... ..", kFalse, 1},
        PlanCase{"Winger2AloneIsNoSecondWinger",
                 [](BoardRecord& b) { b.FlexiSegment[2] = kTrue; },
                 {},
                 "..X... ..",
                 kFalse,
                 1},
        PlanCase{"MidNoseFixesTheNoseAngle", noSetup, {{4, true}}, "..-.x. X.", kFalse, 1},
        PlanCase{"NoseBowFixesTheNoseAngleAndGreysTheBowAngle",
                 [](BoardRecord& b) { b.PlanAngleVariable[4] = kTrue; },
                 {{5, true}},
                 "..-..x XX",
                 kFalse,
                 1},
        PlanCase{"UncheckingANoseCurveKeepsTheNoseAngle",
                 noSetup,
                 {{4, true}, {5, true}, {4, false}, {5, false}},
                 "..-... x.",
                 kFalse,
                 1},
        PlanCase{"NoseAngleGreyWhileEitherNoseCurveIsOn",
                 noSetup,
                 {{4, true}, {5, true}, {5, false}},
                 "..-.x. X.",
                 kFalse,
                 1},
        PlanCase{"SternTailAndTailMid", noSetup, {{0, true}, {3, true}}, "x.-x.. ..", kFalse, 1}));

struct FoilCase {
  const char* name;
  std::function<void(BoardRecord&)> setup;
  Clicks clicks;
  const char* shown;  // the window after loading and the clicks
};

void PrintTo(const FoilCase& c, std::ostream* os) { *os << c.name; }

class FoilOptionsTest : public ::testing::TestWithParam<FoilCase> {};

// Same course as the plan test, but the foil window writes only flexi and angle flags, so the
// expected board follows from the shown string alone.
TEST_P(FoilOptionsTest, ClicksAndAcceptWriteTheOptionFields) {
  const FoilCase& c = GetParam();
  BoardRecord board = plainBoard();
  c.setup(board);
  const BoardRecord before = board;

  FoilOptions o = loadFoilOptions(board);
  for (const auto& [index, checked] : c.clicks) clickFoilCurve(o, index, checked);
  const std::string shown = describe(o);
  EXPECT_EQ(shown, c.shown);

  applyFoilOptions(o, board);
  // Only the option fields change; the mid station's angles are always
  // variable.
  const std::string deck = shown.substr(0, 5) + shown.substr(6, 5);
  const std::string dangles = shown.substr(12, 5);
  const std::string kangles = shown.substr(18, 5);
  BoardRecord expected = before;
  // With the space cut out, the ten curve boxes, deck first and then rocker, match flexi flags 6
  // to 15.
  for (std::size_t k = 0; k < 10; ++k)
    expected.FlexiSegment[6 + k] = ticked(deck[k]) ? kTrue : kFalse;
  for (std::size_t box = 0; box < 5; ++box) {
    // The mid station, number 2, has no box, so box and station numbers part after it: box 2 is
    // station 3 and box 4 is station 5. Kick angles take flags 0 to 5 and deck angles 6 to 11.
    const auto station = static_cast<std::size_t>(kAngleBoxStation[box]);
    expected.FoilAngleVariable[station] = ticked(kangles[box]) ? kTrue : kFalse;
    expected.FoilAngleVariable[6 + station] = ticked(dangles[box]) ? kTrue : kFalse;
  }
  // The setup starts with these two cleared, so applying the options has to set them even if
  // nothing was clicked.
  expected.FoilAngleVariable[2] = kTrue;
  expected.FoilAngleVariable[8] = kTrue;
  EXPECT_TRUE(board == expected);
  EXPECT_EQ(board.FlexiSegment, expected.FlexiSegment);
  EXPECT_EQ(board.FoilAngleVariable, expected.FoilAngleVariable);
}

// A ticked curve ticks and greys the angles where it joins its neighbours, but only greys an angle
// at the stern or bow. Deck Entry-Nose gives "..XX.", while deck Stern-Tail gives "-X...". Deck
// curves act on the deck angles and rocker curves on the kick angles. An angle stays grey while
// any ticked curve touches it: with curves 3 and 4 on and 3 cleared again, the entry is free, but
// the nose is still held by curve 4, giving "..xX-".
INSTANTIATE_TEST_SUITE_P(
    Cases, FoilOptionsTest,
    ::testing::Values(
        FoilCase{"NothingSet", noSetup, {}, "..... ..... ..... ....."},
        FoilCase{"LoadKeepsTheFreeAngles",
                 [](BoardRecord& b) {
                   b.FoilAngleVariable[6] = kTrue;   // deck stern
                   b.FoilAngleVariable[11] = kTrue;  // deck bow
                   b.FoilAngleVariable[3] = 1;       // kick entry, any non-zero
                 },
                 {},
                 "..... ..... x...x ..x.."},
        FoilCase{"LoadForcesTheJointAnglesOnAndGreysTouchedOnes",
                 [](BoardRecord& b) {
                   b.FlexiSegment[9] = kTrue;        // deck Entry-Nose
                   b.FlexiSegment[11] = 1;           // rocker Stern-Tail
                   b.FoilAngleVariable[0] = kTrue;   // kick stern
                   b.FoilAngleVariable[11] = kTrue;  // deck bow
                 },
                 {},
                 "...x. x.... ..XXx XX..."},
        FoilCase{
            "DeckEntryNoseForcesEntryAndNose", noSetup, {{3, true}}, "...x. ..... ..XX. ....."},
        FoilCase{"DeckSternTailForcesTheTailGreysTheStern",
                 noSetup,
                 {{0, true}},
                 "x.... ..... -X... ....."},
        FoilCase{
            "DeckMidEntryAndTailMid", noSetup, {{2, true}, {1, true}}, ".xx.. ..... .XX.. ....."},
        FoilCase{"RockerClicksActOnTheKickAngles",
                 noSetup,
                 {{5, true}, {9, true}},
                 "..... x...x ..... -X.X-"},
        FoilCase{"RockerMidEntryForcesTheEntry", noSetup, {{7, true}}, "..... ..x.. ..... ..X.."},
        FoilCase{"UncheckingReleasesTheBoxesButKeepsTheAngles",
                 noSetup,
                 {{8, true}, {8, false}, {4, true}, {4, false}},
                 "..... ..... ...x. ..xx."},
        FoilCase{"AnAngleStaysGreyWhileAnotherFlexiTouchesIt",
                 noSetup,
                 {{3, true}, {4, true}, {3, false}},
                 "....x ..... ..xX- ....."}));

// After the options change, the panels enable the boxes exactly as a fresh
// fill from the new board would, and keep every text, typed or not.
struct EnablingCase {
  const char* name;
  std::function<void(BoardRecord&)> change;
};

void PrintTo(const EnablingCase& c, std::ostream* os) { *os << c.name; }

class OptionEnablingTest : public ::testing::TestWithParam<EnablingCase> {};

TEST_P(OptionEnablingTest, PanelsEnableAsTheNewBoardWithTheirTextsKept) {
  const BoardRecord before = testing::waveBoard();
  const PanelOptions options;
  PanelValues values = ShowBoardInPanels(before, options);
  // Two boxes are edited before the change so that the test can tell kept typing from text filled
  // in again from the board.
  values.PlanAngles.angle[0].edit("12.5");
  values.KickAngles.angle[4].edit("3");
  const PanelValues typed = values;

  BoardRecord after = before;
  GetParam().change(after);
  enablePlanOptionBoxes(values, after);
  enableFoilOptionBoxes(values, after);

  const PanelValues fresh = ShowBoardInPanels(after, options);
  for (int p = 0; p <= static_cast<int>(Panel::KickAngles); ++p) {
    const auto panel = static_cast<Panel>(p);
    // The Wingers panel closes with winger 1 off; its boxes stay as they were.
    if (panel == Panel::Wingers && !hasWingers(after)) continue;
    // Six places are tried in each panel; a place without a box gives null and is skipped. The
    // enabled state is compared with the fresh panels, but text and edited mark with the copy
    // taken before the change.
    for (int i = 0; i < 6; ++i) {
      const PanelBox* box = findBox(values, {panel, i});
      if (!box) continue;
      SCOPED_TRACE(::testing::Message() << "panel " << p << " box " << i);
      EXPECT_EQ(box->enabled, findBox(fresh, {panel, i})->enabled);
      EXPECT_EQ(box->text, findBox(typed, {panel, i})->text);
      EXPECT_EQ(box->edited, findBox(typed, {panel, i})->edited);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OptionEnablingTest,
    ::testing::Values(
        EnablingCase{"SternTailFlexi", [](BoardRecord& b) { b.FlexiSegment[0] = kTrue; }},
        EnablingCase{"NoseBowFlexiNoVariableNose",
                     [](BoardRecord& b) {
                       // The flags are set directly, not by a click, which would have ticked the
                       // nose angle. The panels must cope with this combination too.
                       b.PlanAngleVariable[3] = kFalse;
                       b.FlexiSegment[5] = kTrue;
                     }},
        EnablingCase{"VariableBowAngle", [](BoardRecord& b) { b.PlanAngleVariable[4] = kTrue; }},
        EnablingCase{"OneWingerTurnedOn",
                     [](BoardRecord& b) {
                       // Going through the window's own functions keeps the winger flags,
                       // HasWingers and WingerCount in step, as a user's click would.
                       PlanOptions o = loadPlanOptions(b);
                       clickPlanCurve(o, kPlanWinger1, true);
                       applyPlanOptions(o, b);
                     }},
        EnablingCase{"TwoWingersTurnedOn",
                     [](BoardRecord& b) {
                       PlanOptions o = loadPlanOptions(b);
                       clickPlanCurve(o, kPlanWinger1, true);
                       clickPlanCurve(o, kPlanWinger2, true);
                       applyPlanOptions(o, b);
                     }},
        EnablingCase{"FoilAnglesSwapped", [](BoardRecord& b) {
                       FoilOptions o = loadFoilOptions(b);
                       // These two ticks are set without a click, so no other box reacts; the
                       // click after them does bring in the forced angles.
                       o.Kangles[3].checked = false;  // kick nose off
                       o.Dangles[0].checked = true;   // deck stern on
                       clickFoilCurve(o, 5, true);    // rocker Stern-Tail: kick tail on
                       applyFoilOptions(o, b);
                     }}));

}  // namespace
}  // namespace kor::designer
