/*
 * Checks how centimetre values become display text and that ParseLength turns the text back into
 * the same length. A parameterized table pins exact strings for chosen values, and loops sweep
 * whole ranges for the round trip. Refusals go through the try forms, whose result holds either
 * the text or an error.
 */
#include "core/units/length_format.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "core/units/length_parse.h"

namespace kor::units {
namespace {

constexpr auto kMetric = DisplayUnits::Metric;
constexpr auto kImperial = DisplayUnits::Imperial;

// The value is in centimetres even for the percent kinds, which show it as a share of a board
// length.
struct FormatCase {
  DisplayUnits units;
  LengthKind kind;
  double value;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " cm as kind " << static_cast<int>(c.kind)
      << (c.units == DisplayUnits::Metric ? " metric" : " imperial");
}

class FormatLengthTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatLengthTest, ShowsTheLength) {
  const FormatCase& c = GetParam();
  // The plan length 240 and foil length 250 differ so that a mix-up shows: 120 of 240 is 50.00%,
  // but of 250 it would be 48.00%.
  EXPECT_EQ(FormatLength(c.units, c.kind, c.value, 240, 250), c.expected) << c.value;
}

// Below one foot the feet digit is left out, except that a negative length keeps a 0 to carry its
// sign: -15.24 cm is "-0ft 6.0in". A value that rounds to zero, such as -0.01 cm, loses the sign.
INSTANTIATE_TEST_SUITE_P(
    Lengths, FormatLengthTest,
    ::testing::Values(FormatCase{kMetric, LengthKind::Short, 123.456, "123.46cm"},
                      FormatCase{kMetric, LengthKind::Short, -0.001, "0.00cm"},
                      FormatCase{kImperial, LengthKind::Short, 48.26, "19.000in"},
                      // A sixteenth of an inch stored in single precision still rounds up.
                      FormatCase{kImperial, LengthKind::Short, 16.0625f * 2.54f, "16.063in"},
                      FormatCase{kMetric, LengthKind::Long, 245, "2.45m"},
                      FormatCase{kImperial, LengthKind::Long, 245, "8ft 0.5in"},
                      FormatCase{kImperial, LengthKind::Long, 243.84, "8ft 0.0in"},
                      // Rounded to a tenth before the feet are split off, never "7ft 12.0in".
                      FormatCase{kImperial, LengthKind::Long, 243.8, "8ft 0.0in"},
                      FormatCase{kImperial, LengthKind::Long, 15.24, "ft 6.0in"},
                      FormatCase{kImperial, LengthKind::Long, 0, "ft 0.0in"},
                      FormatCase{kImperial, LengthKind::Long, -35.56, "-1ft 2.0in"},
                      FormatCase{kImperial, LengthKind::Long, -15.24, "-0ft 6.0in"},
                      FormatCase{kImperial, LengthKind::Long, -0.01, "ft 0.0in"},
                      FormatCase{kMetric, LengthKind::PlanPercent, 120, "50.00%"},
                      FormatCase{kImperial, LengthKind::FoilPercent, 100, "40.00%"}));

// Every text a box shows must read back as the length it shows.
TEST(FormatLengthTest, LongImperialReadsBackToTheTenthOfAnInch) {
  // Counting whole tenths from -60 to 150 inches keeps rounding errors from piling up, so each
  // length is one the text can show exactly.
  for (int tenths = -600; tenths <= 1500; ++tenths) {
    const double cm = tenths / 10.0 * 2.54;
    const std::string text = FormatLength(kImperial, LengthKind::Long, cm);
    const auto back = ParseLength(text, ParseContext::Long);
    ASSERT_TRUE(back.ok()) << text;
    EXPECT_NEAR(*back, cm, 1e-4) << text;
  }
}

// A panel's board length shows a tenth of a centimetre in metric and reads
// back to it; imperial is the long form.
TEST(FormatPanelLengthTest, MetricShowsAndReadsBackMillimetres) {
  EXPECT_EQ(FormatPanelLength(kMetric, 172.1), "1.721m");
  EXPECT_EQ(FormatPanelLength(kMetric, 245), "2.450m");
  EXPECT_EQ(FormatPanelLength(kImperial, 245), "8ft 0.5in");
  for (int mm = 300; mm <= 3600; mm += 7) {
    const double cm = mm / 10.0;
    const std::string text = FormatPanelLength(kMetric, cm);
    const auto back = ParseLength(text, ParseContext::Long);
    ASSERT_TRUE(back.ok()) << text;
    EXPECT_NEAR(*back, cm, 1e-3) << text;
  }
  EXPECT_EQ(tryFormatPanelLength(kMetric, 1e300).error().message, "Overflow");
}

TEST(FormatLengthTest, ShortLengthsReadBackWithinTheShownPrecision) {
  for (double cm = -30; cm <= 300; cm += 0.37) {
    for (DisplayUnits units : {kMetric, kImperial}) {
      const std::string text = FormatLength(units, LengthKind::Short, cm);
      const auto back = ParseLength(text, ParseContext::Short);
      ASSERT_TRUE(back.ok()) << text;
      // The limits are half the last shown digit: 0.005 cm, or 0.0005 in = 0.00127 cm plus a
      // little slack for floating point.
      EXPECT_NEAR(*back, cm, units == kMetric ? 0.005 : 0.00127 + 1e-5) << text;
    }
  }
}

TEST(TryFormatLengthTest, RefusesWhatCannotBeShown) {
  // Only the plan length is zero here; the foil length of 250 does not rescue a plan percentage.
  EXPECT_EQ(tryFormatLength(kMetric, LengthKind::PlanPercent, 120, 0, 250).error().message,
            "Division by zero");
  EXPECT_EQ(tryFormatLength(kMetric, LengthKind::Short, NAN).error().message, "Overflow");
  EXPECT_EQ(tryFormatLength(kImperial, LengthKind::Long, 1e300).error().message, "Overflow");
  EXPECT_EQ(*tryFormatLength(kImperial, LengthKind::Long, 245), "8ft 0.5in");
}

}  // namespace
}  // namespace kor::units
