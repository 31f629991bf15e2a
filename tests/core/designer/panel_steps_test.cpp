/*
 * Checks the up and down clicks beside the panel boxes for lengths, angles and roundness. A step
 * reads the box's text, changes the value by a fixed amount and writes the text back, so the tests
 * compare texts or read them again as the board would. A step that cannot be read or would break a
 * limit leaves the box as it was. Roundness differs in that its step also goes straight into the
 * board.
 */
#include "core/designer/panel_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/designer/show_board_in_panels.h"
#include "core/units/length_parse.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using testing::waveBoard;

// The expected distance is in centimetres whatever units the box shows, so metric and imperial
// cases share one check.
struct LengthStepCase {
  const char* name;
  units::DisplayUnits units;
  BoxRef box;
  double expectedCm;  // how far one up click moves the station
  // Feet and inches show a tenth of an inch, so a long imperial step of 1.25 in
  // shows rounded by up to half a tenth.
  double tolerance = 1e-3;
};

void PrintTo(const LengthStepCase& c, std::ostream* os) { *os << c.name; }

class LengthStepTest : public ::testing::TestWithParam<LengthStepCase> {};

// The box is read back as the board reads it; the station moves by one step.
TEST_P(LengthStepTest, MovesTheStationByOneStep) {
  const LengthStepCase& c = GetParam();
  board::BoardRecord board = waveBoard();
  // In this mode the plan length box is enabled, and one of the cases steps it.
  board.ScaleMode3D = board::kTrue;
  const PanelOptions options{c.units, units::MidPointDisplay::RelativeToMid,
                             units::EntryPointDisplay::RelativeToStern, 0};
  PanelValues values = ShowBoardInPanels(board, options);
  // A copy, since the step overwrites the box in place and the old text is needed afterwards.
  const PanelBox before = *findBox(values, c.box);
  // The same text means different stations in different boxes, for example when it counts from the
  // middle, so it is parsed in the box's own context.
  const auto context = lengthBoxContext(c.box);
  const double planLength = board.PlanPosition[4];
  const double foilLength = board.FoilPosition[5];

  ASSERT_TRUE(stepLengthBox(values, c.box, +1, board, options).ok());
  const PanelBox& after = *findBox(values, c.box);
  EXPECT_TRUE(after.edited);
  const float was = *units::ParseLength(before.text, context, planLength, foilLength);
  const float now = *units::ParseLength(after.text, context, planLength, foilLength);
  // Taking the difference of two stations cancels the point they are counted from and leaves just
  // the step.
  EXPECT_NEAR(now - was, c.expectedCm, c.tolerance) << before.text << " -> " << after.text;

  ASSERT_TRUE(stepLengthBox(values, c.box, -1, board, options).ok());
  const float back =
      *units::ParseLength(findBox(values, c.box)->text, context, planLength, foilLength);
  // Up and down are each rounded when shown, so the error may add up to twice that of one step.
  EXPECT_NEAR(back, was, 2 * c.tolerance);
}

constexpr auto kMetric = units::DisplayUnits::Metric;
constexpr auto kImperial = units::DisplayUnits::Imperial;

// The imperial steps are fractions of an inch: 0.635 cm is a quarter, 0.3175 cm an eighth and
// 3.175 cm one and a quarter. The case names become part of the test names, which is why they have
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Boxes, LengthStepTest,
    ::testing::Values(LengthStepCase{"MetricPlanMid", kMetric, {Panel::PlanLengths, 2}, 0.2},
                      LengthStepCase{"ImperialPlanMid", kImperial, {Panel::PlanLengths, 2}, 0.635},
                      LengthStepCase{"MetricFoilMid", kMetric, {Panel::FoilLengths, 2}, 0.2},
                      LengthStepCase{"MetricLength", kMetric, {Panel::PlanLengths, 4}, 1.0},
                      LengthStepCase{
                          "ImperialLength", kImperial, {Panel::FoilLengths, 5}, 3.175, 0.06 * 2.54},
                      LengthStepCase{"MetricWidth", kMetric, {Panel::Widths, 2}, 0.1},
                      LengthStepCase{"ImperialLift", kImperial, {Panel::Lifts, 4}, 0.3175}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LengthStepTest, EntryShownFromTheBowStepsTheOtherWay) {
  const board::BoardRecord board = waveBoard();
  const PanelOptions options{kMetric, units::MidPointDisplay::RelativeToMid,
                             units::EntryPointDisplay::RelativeToBow, 1};
  PanelValues values = ShowBoardInPanels(board, options);
  // An up click moves the station away from the stern, hence nearer to the bow, and the distance
  // shown falls from 70.00 to 69.90.
  values.FoilLengths.RLength[3].edit("70.00cm");
  ASSERT_TRUE(stepLengthBox(values, {Panel::FoilLengths, 3}, +1, board, options).ok());
  EXPECT_EQ(values.FoilLengths.RLength[3].text, "69.90cm");
}

TEST(LengthStepTest, UnreadableBoxStaysAsItWas) {
  const board::BoardRecord board = waveBoard();
  const PanelOptions options{};
  PanelValues values = ShowBoardInPanels(board, options);
  values.Widths.PWidth[1].edit("wide");
  // The failure is reported and the typed text stays, so the user can still correct it.
  EXPECT_FALSE(stepLengthBox(values, {Panel::Widths, 1}, +1, board, options).ok());
  EXPECT_EQ(values.Widths.PWidth[1].text, "wide");
}

// The expected text leaves out the degree sign, which the test adds, so each success also checks
// that the sign is written.
struct AngleStepCase {
  AngleLimits limits;
  const char* text;
  int direction;
  const char* expected;  // nullptr: the text stays
};

void PrintTo(const AngleStepCase& c, std::ostream* os) {
  *os << c.text << (c.direction > 0 ? " up" : " down");
}

class AngleStepTest : public ::testing::TestWithParam<AngleStepCase> {};

TEST_P(AngleStepTest, StepsWithinItsLimits) {
  const AngleStepCase& c = GetParam();
  const auto text = stepAngleText(c.text, c.direction, c.limits);
  if (c.expected == nullptr) {
    // The streamed text is evaluated only when the check fails, and then there is a value to
    // print.
    EXPECT_FALSE(text.has_value()) << *text;
  } else {
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, std::string(c.expected) + "\u00B0");
  }
}

// One step is 0.2 degrees. The tail range begins at zero, which can still be reached from 0.200,
// but 0.100 down would go below it and 89.700 up would reach 89.900, past the upper limit. A start
// outside the range is refused too, as -0.200 up shows. Nose and bow mirror this with negative
// angles; without limits every step goes through, and a text without the degree sign is read as
// well.
INSTANTIATE_TEST_SUITE_P(
    Angles, AngleStepTest,
    ::testing::Values(AngleStepCase{AngleLimits::PlanTail, "15.000\u00B0", +1, "15.200"},
                      AngleStepCase{AngleLimits::PlanTail, "0.000\u00B0", +1, "0.200"},
                      AngleStepCase{AngleLimits::PlanTail, "-0.200\u00B0", +1, nullptr},
                      AngleStepCase{AngleLimits::PlanTail, "89.500\u00B0", +1, "89.700"},
                      AngleStepCase{AngleLimits::PlanTail, "89.700\u00B0", +1, nullptr},
                      AngleStepCase{AngleLimits::PlanTail, "0.200\u00B0", -1, "0.000"},
                      AngleStepCase{AngleLimits::PlanTail, "0.100\u00B0", -1, nullptr},
                      AngleStepCase{AngleLimits::PlanNoseOrBow, "-20.000\u00B0", +1, "-19.800"},
                      AngleStepCase{AngleLimits::PlanNoseOrBow, "-0.200\u00B0", +1, "0.000"},
                      AngleStepCase{AngleLimits::PlanNoseOrBow, "0.000\u00B0", +1, nullptr},
                      AngleStepCase{AngleLimits::PlanNoseOrBow, "0.000\u00B0", -1, "-0.200"},
                      AngleStepCase{AngleLimits::PlanNoseOrBow, "-89.700\u00B0", -1, nullptr},
                      AngleStepCase{AngleLimits::None, "-89.700\u00B0", -1, "-89.900"},
                      AngleStepCase{AngleLimits::None, "95", +1, "95.200"}));

TEST(AngleStepTest, PanelBoxesUseTheirOwnLimits) {
  PanelValues values = ShowBoardInPanels(waveBoard(), {});
  // The same text in two panels: the plan angle is at its limit and refuses the step, the deck
  // angle has none and goes to 89.900.
  values.PlanAngles.angle[0].edit("89.700\u00B0");
  values.DeckAngles.angle[0].edit("89.700\u00B0");
  EXPECT_FALSE(stepAngleBox(values, {Panel::PlanAngles, 0}, +1));
  EXPECT_TRUE(stepAngleBox(values, {Panel::DeckAngles, 0}, +1));
  EXPECT_EQ(values.DeckAngles.angle[0].text, "89.900\u00B0");
}

TEST(RoundnessStepTest, NeverStepsBelowOne) {
  board::BoardRecord board = waveBoard();
  PanelValues values = ShowBoardInPanels(board, {});
  values.PlanRound.Round.edit("1.100");
  // Steps are 0.05, so 1.100 takes two clicks to reach 1. The third would give 0.95 and is
  // refused, with the text and the board both left at 1.
  EXPECT_EQ(stepRoundness(values, -1, board), 1.05f);
  EXPECT_EQ(stepRoundness(values, -1, board), 1.0f);
  EXPECT_EQ(values.PlanRound.Round.text, "1.000");
  EXPECT_EQ(stepRoundness(values, -1, board), std::nullopt);
  EXPECT_EQ(values.PlanRound.Round.text, "1.000");
  EXPECT_EQ(board.TailRoundness, 1.0f);
  EXPECT_EQ(stepRoundness(values, +1, board), 1.05f);
  EXPECT_EQ(values.PlanRound.Round.text, "1.050");
}

TEST(RoundnessStepTest, BelowOneStepsNeitherWay) {
  // It is the result that must not be below one: 0.900 up gives only 0.95, and 1.030 down would
  // give 0.98.
  EXPECT_EQ(stepRoundnessText("0.900", +1), std::nullopt);
  EXPECT_EQ(stepRoundnessText("0.900", -1), std::nullopt);
  EXPECT_EQ(stepRoundnessText("1.030", -1), std::nullopt);
}

TEST(RoundnessStepTest, TailMarkerAngleIsTheCurveSlopeAtTheTail) {
  board::BoardRecord board = waveBoard();
  board.TailRoundness = 2;
  board.TailCurveFactor = 6;
  board.PlanPosition[1] = 25;
  // The exponent is 1 / 2 - 1 = -0.5 for a roundness of 2, so the value is 3 x 1 / 5 = 0.6.
  EXPECT_DOUBLE_EQ(tailMarkerAngle(board), 6.0 / 2 * std::pow(25.0, -0.5));
}

}  // namespace
}  // namespace kor::designer
