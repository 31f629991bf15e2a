/*
 * Checks the filling of the panels from a board: the text of each tested box, whether it can be
 * edited, and the texts and panel action that depend on the board's modes. Two parameterized
 * suites do most of the work. One shows the same wave board under different options and compares
 * texts; the other changes one curve option on a fresh board and looks at a box's enabled state.
 * Both reach a box through a BoxRef, a panel with an index, and findBox.
 */
#include "core/designer/show_board_in_panels.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using board::BoardRecord;
using testing::waveBoard;
using testing::waveBoardWithWingers;

// One box of the unchanged wave board and the text it must show under the given options.
struct TextCase {
  const char* name;
  PanelOptions options;
  BoxRef box;
  const char* expected;
};

// GoogleTest finds this by argument type and prints the case's name on failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PanelTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PanelTextTest, ShowsTheBoardValue) {
  const TextCase& c = GetParam();
  const PanelValues values = ShowBoardInPanels(waveBoard(), c.options);
  const PanelBox* box = findBox(values, c.box);
  // ASSERT stops the test here, because the next lines dereference the pointer.
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, c.expected);
  // Filling a box must not count as typing: the edited mark tells the reading side which texts to
  // take in place of the board's values.
  EXPECT_FALSE(box->edited);
}

constexpr PanelOptions kMetric{units::DisplayUnits::Metric, units::MidPointDisplay::RelativeToMid,
                               units::EntryPointDisplay::RelativeToStern, 0};
// Differs from kMetric in units, mid point display and entry display alike, so the same box can be
// checked under both choices of each.
constexpr PanelOptions kImperial{units::DisplayUnits::Imperial, units::MidPointDisplay::Percent,
                                 units::EntryPointDisplay::RelativeToBow, 0};

// The texts can be checked against each other. A plan length of 239.7 cm is 94.37 in, or 7ft
// 10.4in. A mid 1.55 cm behind the middle lies at 119.85 - 1.55 = 118.30 cm, which is 49.35% of
// the length. An entry 170.20 cm from the stern of a 241.3 cm board is 71.10 cm, or 27.992 in,
// from the bow. The names become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PanelTextTest,
    ::testing::Values(TextCase{"MetricPlanLength", kMetric, {Panel::PlanLengths, 4}, "2.397m"},
                      TextCase{
                          "ImperialPlanLength", kImperial, {Panel::PlanLengths, 4}, "7ft 10.4in"},
                      TextCase{"PlanMidFromTheMiddle", kMetric, {Panel::PlanLengths, 2}, "-1.55cm"},
                      TextCase{"PlanMidPercent", kImperial, {Panel::PlanLengths, 2}, "49.35%"},
                      TextCase{"PlanNoseFromTheBow", kMetric, {Panel::PlanLengths, 3}, "29.05cm"},
                      TextCase{"ImperialTail", kImperial, {Panel::PlanLengths, 1}, "12.000in"},
                      TextCase{"FoilMidPercent", kImperial, {Panel::FoilLengths, 2}, "43.49%"},
                      TextCase{"EntryFromTheStern", kMetric, {Panel::FoilLengths, 3}, "170.20cm"},
                      TextCase{"EntryFromTheBow", kImperial, {Panel::FoilLengths, 3}, "27.992in"},
                      TextCase{"FoilNoseFromTheBow", kMetric, {Panel::FoilLengths, 4}, "25.93cm"},
                      TextCase{"MidWidth", kMetric, {Panel::Widths, 2}, "53.91cm"},
                      TextCase{"BowLift", kMetric, {Panel::Lifts, 5}, "11.92cm"},
                      TextCase{"MidThickness", kImperial, {Panel::Thickness, 2}, "2.500in"},
                      TextCase{"PlanTailAngle", kMetric, {Panel::PlanAngles, 0}, "5.145\u00B0"},
                      TextCase{"PlanNoseAngle", kMetric, {Panel::PlanAngles, 1}, "-20.151\u00B0"},
                      TextCase{"KickAngle", kMetric, {Panel::KickAngles, 4}, "6.939\u00B0"},
                      TextCase{"Roundness", kMetric, {Panel::PlanRound, 0}, "1.853"}),
    [](const auto& p) { return std::string(p.param.name); });

// A change to the wave board and whether the box may then be edited. A null change tests the board
// as it comes.
struct EnabledCase {
  const char* name;
  std::function<void(BoardRecord&)> change;
  BoxRef box;
  bool enabled;
};

void PrintTo(const EnabledCase& c, std::ostream* os) { *os << c.name; }

class PanelEnabledTest : public ::testing::TestWithParam<EnabledCase> {};

TEST_P(PanelEnabledTest, FollowsTheCurveOptions) {
  const EnabledCase& c = GetParam();
  // Built anew for each case, so one case's change cannot affect another.
  BoardRecord board = waveBoard();
  // Calling an empty std::function throws, so the cases given nullptr must skip the call.
  if (c.change) c.change(board);
  const PanelValues values = ShowBoardInPanels(board, kMetric);
  EXPECT_EQ(findBox(values, c.box)->enabled, c.enabled);
}

// Shared by two cases with opposite results: a flexi tail turns the tail angle box on and the
// roundness box off.
const auto flexiSternTail = [](BoardRecord& b) { b.FlexiSegment[0] = board::kTrue; };

// Many options appear in pairs, once on and once off, so a box that ignores its option fails one
// of the two. Rows with nullptr pin the state the wave board's own flags give. When adding an
// option, add both rows.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PanelEnabledTest,
    ::testing::Values(
        EnabledCase{"TailAngleOff", nullptr, {Panel::PlanAngles, 0}, false},
        EnabledCase{"TailAngleOfFlexiTail", flexiSternTail, {Panel::PlanAngles, 0}, true},
        EnabledCase{"RoundnessOn", nullptr, {Panel::PlanRound, 0}, true},
        EnabledCase{"RoundnessOfFlexiTail", flexiSternTail, {Panel::PlanRound, 0}, false},
        EnabledCase{"VariableNoseAngle", nullptr, {Panel::PlanAngles, 1}, true},
        EnabledCase{"NoseAngleOfFlexiNoseBow",
                    [](BoardRecord& b) {
                      // The variable angle is switched off so that only the flexi segment can
                      // enable the box; the FixedNoseAngle case shows it disabled without that
                      // segment.
                      b.PlanAngleVariable[3] = 0;
                      b.FlexiSegment[5] = 1;  // files may hold 1 for set
                    },
                    {Panel::PlanAngles, 1},
                    true},
        EnabledCase{"FixedNoseAngle",
                    [](BoardRecord& b) { b.PlanAngleVariable[3] = 0; },
                    {Panel::PlanAngles, 1},
                    false},
        EnabledCase{"BowAngleOff", nullptr, {Panel::PlanAngles, 2}, false},
        EnabledCase{"VariableBowAngle",
                    [](BoardRecord& b) { b.PlanAngleVariable[4] = board::kTrue; },
                    {Panel::PlanAngles, 2},
                    true},
        EnabledCase{"PlanLengthIn2D", nullptr, {Panel::PlanLengths, 4}, false},
        EnabledCase{"PlanLengthIn3D",
                    [](BoardRecord& b) { b.ScaleMode3D = board::kTrue; },
                    {Panel::PlanLengths, 4},
                    true},
        EnabledCase{"FoilLength", nullptr, {Panel::FoilLengths, 5}, true},
        EnabledCase{"VariableNoseDeckAngle", nullptr, {Panel::DeckAngles, 4}, true},
        EnabledCase{"FixedTailDeckAngle", nullptr, {Panel::DeckAngles, 1}, false},
        EnabledCase{"MidDeckAngle", nullptr, {Panel::DeckAngles, 2}, true},
        EnabledCase{"VariableNoseKickAngle", nullptr, {Panel::KickAngles, 4}, true},
        EnabledCase{"FixedBowKickAngle", nullptr, {Panel::KickAngles, 5}, false},
        EnabledCase{"NoWingers", nullptr, {Panel::Wingers, 0}, false},
        EnabledCase{"Winger2OfOneWinger",
                    [](BoardRecord& b) { b = waveBoardWithWingers(1); },
                    {Panel::Wingers, 3},
                    false},
        EnabledCase{"Winger2OfTwoWingers",
                    [](BoardRecord& b) { b = waveBoardWithWingers(2); },
                    {Panel::Wingers, 3},
                    true}),
    [](const auto& p) { return std::string(p.param.name); });

// Box texts follow the winger knots and not the count: with one winger on, boxes 2 and 3 are
// filled as well, although Winger2OfOneWinger shows box 3 disabled. Without wingers the checked
// text stays empty.
TEST(ShowBoardInPanelsTest, WingerBoxesHoldTheWingerKnots) {
  const PanelValues values = ShowBoardInPanels(waveBoardWithWingers(1), kMetric);
  EXPECT_EQ(values.Wingers.wing[0].text, "31.50cm");
  EXPECT_EQ(values.Wingers.wing[1].text, "20.00cm");
  EXPECT_EQ(values.Wingers.wing[2].text, "34.25cm");
  EXPECT_EQ(values.Wingers.wing[3].text, "25.00cm");
  EXPECT_TRUE(values.Wingers.wing[0].enabled);
  EXPECT_TRUE(ShowBoardInPanels(waveBoard(), kMetric).Wingers.wing[1].text.empty());
}

// The second argument is the mode, 0 being plan shape. There the board's wingers decide between
// Show and Unload; in mode 1 the panel is left as it is, even for a board with wingers.
TEST(ShowBoardInPanelsTest, WingersPanelIsShownOnlyInPlanShapeMode) {
  EXPECT_EQ(wingersPanelAction(waveBoardWithWingers(1), 0), WingersPanelAction::Show);
  EXPECT_EQ(wingersPanelAction(waveBoard(), 0), WingersPanelAction::Unload);
  EXPECT_EQ(wingersPanelAction(waveBoardWithWingers(1), 1), WingersPanelAction::Keep);
}

// The first text names the mode a switch would lead to, the second the mode the board is in, so
// both change when ScaleMode3D does.
TEST(ShowBoardInPanelsTest, ScaleModeTextsNameTheOtherMode) {
  BoardRecord board = waveBoard();
  EXPECT_EQ(scaleModeTexts(board), (ScaleModeTexts{"3D Scale Mode", "2D"}));
  board.ScaleMode3D = board::kTrue;
  EXPECT_EQ(scaleModeTexts(board), (ScaleModeTexts{"2D Scale Mode", "3D"}));
}

}  // namespace
}  // namespace kor::designer
