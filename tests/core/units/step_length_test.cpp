/*
 * Checks one click on a length box: the box text is parsed, moved by a number of steps and
 * formatted again in the display units. The table pins the resulting text for each kind of box,
 * and the last two tests separate a box that cannot be read from a result that cannot be shown.
 */
#include "core/units/step_length.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kor::units {
namespace {

constexpr auto kMetric = DisplayUnits::Metric;
constexpr auto kImperial = DisplayUnits::Imperial;
constexpr auto kPercent = MidPointDisplay::Percent;
constexpr auto kRelative = MidPointDisplay::RelativeToMid;

struct StepCase {
  int steps;
  ParseContext context;
  const char* box;
  // Scales the step of 0.1 cm in metric or 1/8 in in imperial.
  double multiplier;
  DisplayUnits units;
  MidPointDisplay midDisplay;
  const char* expected;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.steps << " on \"" << c.box << '"'; }

class StepLengthTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepLengthTest, WritesTheSteppedValueBack) {
  const StepCase& c = GetParam();
  const auto text =
      StepLength(c.steps, c.context, c.box, c.multiplier, c.units, c.midDisplay, 240, 250);
  ASSERT_TRUE(text.ok()) << c.box << ": " << text.error().message;
  EXPECT_EQ(*text, c.expected) << c.box;
}

// Percent boxes step by a length, not by a percentage: 50% of 240 is 120 cm, plus 2 x 0.1 cm is
// 120.2 cm, or 50.08%. In feet and inches, 10 x 0.125 in is 1.25 in, shown as 1.3in.
INSTANTIATE_TEST_SUITE_P(
    Clicks, StepLengthTest,
    ::testing::Values(
        StepCase{1, ParseContext::Short, "40.00cm", 1, kMetric, kRelative, "40.10cm"},
        StepCase{1, ParseContext::Short, "16.000in", 1, kImperial, kRelative, "16.125in"},
        StepCase{-1, ParseContext::Short, "40.00cm", 1, kMetric, kRelative, "39.90cm"},
        // A box typed in other units is written back in the display units.
        StepCase{1, ParseContext::Short, "40cm", 1, kImperial, kRelative, "15.873in"},
        StepCase{1, ParseContext::Long, "2.40m", 10, kMetric, kRelative, "2.410m"},
        StepCase{1, ParseContext::Long, "2.40m", 1, kMetric, kRelative, "2.401m"},
        StepCase{1, ParseContext::Long, "8ft 0.0in", 10, kImperial, kRelative, "8ft 1.3in"},
        StepCase{1, ParseContext::PlanMid, "50.00%", 2, kMetric, kPercent, "50.08%"},
        StepCase{1, ParseContext::PlanMid, "0.00cm", 2, kMetric, kRelative, "0.20cm"},
        StepCase{-1, ParseContext::FoilMid, "1.000in", 2, kImperial, kRelative, "0.750in"},
        StepCase{1, ParseContext::FoilMid, "40.00%", 2, kImperial, kPercent, "40.25%"},
        // A percentage in a plain length box reads as 0.
        StepCase{1, ParseContext::Short, "50%", 1, kMetric, kRelative, "0.10cm"}));

TEST(StepLengthTest, UnreadableBoxGivesTheParseError) {
  const auto text = StepLength(1, ParseContext::Short, "abc", 1, kMetric, kRelative, 240, 250);
  ASSERT_FALSE(text.ok());
  // The expected error borrows the actual code, so the comparison does not pin the code's value.
  EXPECT_EQ(text.error(), parseLengthError("Type mismatch", text.error().code));
}

TEST(StepLengthTest, ValueThatCannotBeShownGivesTheStepError) {
  const auto zeroLength = StepLength(1, ParseContext::PlanMid, "0cm", 1, kMetric, kPercent, 0, 0);
  ASSERT_FALSE(zeroLength.ok());
  EXPECT_EQ(zeroLength.error().message,
            "There has been an error updating a board dimension. This error cannot be "
            "corrected, the error was 'Division by zero'.");
  EXPECT_EQ(zeroLength.error().title, "K.O.R. Error");

  // The box alone fits in single precision, but the step adds 0.1 x 1e39 = 1e38, and the sum of
  // 4e38 is beyond its largest value of about 3.4e38.
  const auto huge = StepLength(1, ParseContext::Short, "3e38cm", 1e39, kMetric, kRelative, 0, 0);
  ASSERT_FALSE(huge.ok());
  EXPECT_EQ(huge.error(), stepLengthError("Overflow", huge.error().code));
}

}  // namespace
}  // namespace kor::units
