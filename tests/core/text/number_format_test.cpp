/*
 * Checks how numbers and times become text. A picture passed to formatNumber or formatSingle sets
 * the decimal places, optional digits, grouping, percent scaling and literal text, while
 * formatTime has one fixed layout. The cases concentrate on rounding, signs and values that do not
 * fit the picture.
 */
#include "core/text/number_format.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

#include "core/text/time_format.h"

namespace kor::text {
namespace {

struct PictureCase {
  double value;
  const char* picture;
  const char* expected;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside
// PictureCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
  *os << c.value << " as \"" << c.picture << '"';
}

class NumberFormatTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(NumberFormatTest, FollowsThePicture) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(formatNumber(c.value, c.picture), c.expected) << c.value << " as " << c.picture;
}

// A percent picture scales by 100 before rounding: 0.12345 becomes 12.345 and then 12.35%.
// Rounding may carry past the places in the picture, as 99.995 does to 100.00, and surplus whole
// digits are kept, so 12345 under "##0" is not cut. The double for 2.675 lies slightly below that
// decimal, yet 2.68 is expected; rounding its exact binary value would give 2.67.
INSTANTIATE_TEST_SUITE_P(
    Pictures, NumberFormatTest,
    ::testing::Values(
        // The length and volume pictures.
        PictureCase{123.456, "####0.00", "123.46"}, PictureCase{0, "####0.00", "0.00"},
        PictureCase{19, "##0.000", "19.000"}, PictureCase{0.5, "#0.00%", "50.00%"},
        PictureCase{0.12345, "#0.00%", "12.35%"}, PictureCase{3, "0.00%", "300.00%"},
        PictureCase{2.45, "##0.00", "2.45"}, PictureCase{9.96, "#0.0", "10.0"},
        PictureCase{0.04, "#0.0", "0.0"}, PictureCase{12.3, "###0.0", "12.3"},
        PictureCase{1.23456, "#0.000", "1.235"}, PictureCase{42, "######", "42"},
        // "#" places print nothing that is not significant.
        PictureCase{0, "####", ""}, PictureCase{0.4, "####", ""}, PictureCase{8, "####", "8"},
        PictureCase{12345, "##0", "12345"}, PictureCase{1.2, "#.##", "1.2"},
        PictureCase{1.25, "#.##", "1.25"}, PictureCase{5, "##.#", "5."},
        PictureCase{0.5, "###.000Kg", ".500Kg"}, PictureCase{12.3, "###0.00 ltrs", "12.30 ltrs"},
        // Halves go away from zero, judged on the decimal value.
        PictureCase{0.125, "##0.00", "0.13"}, PictureCase{-0.125, "##0.00", "-0.13"},
        PictureCase{2.675, "#0.00", "2.68"}, PictureCase{1.005, "#0.00", "1.01"},
        PictureCase{1.1 * 1.15, "0.000", "1.265"}, PictureCase{9.5, "0", "10"},
        PictureCase{-2.5, "0", "-3"}, PictureCase{0.0005, "0.000", "0.001"},
        PictureCase{0.00049, "0.000", "0.000"}, PictureCase{99.995, "#0.00", "100.00"},
        // A value that rounds to zero has no sign.
        PictureCase{-0.004, "#0.00", "0.00"}, PictureCase{-0.4, "####", ""},
        PictureCase{-0.0, "0.0", "0.0"},
        // Grouping, currency and literals.
        PictureCase{1234567.891, "$#,##0.00", "$1,234,567.89"},
        PictureCase{-1234.5, "$#,##0.00", "-$1,234.50"}, PictureCase{0, "$#,##0.00", "$0.00"},
        PictureCase{999.999, "$#,##0.00", "$1,000.00"}, PictureCase{5, "#,##0", "5"},
        PictureCase{5, "\\#0", "#5"}, PictureCase{5, "0\" cm\"", "5 cm"},
        PictureCase{1e20, "0", "100000000000000000000"},
        // Without whole-number places the whole digits still show.
        PictureCase{5.5, ".00", "5.50"}));

TEST(NumberFormatTest, NonFiniteValuesAreNamed) {
  // The picture has no effect on these values; a negative infinity still gets its sign.
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), "0.00"), "NaN");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), "0.00"), "Inf");
  EXPECT_EQ(formatSingle(-std::numeric_limits<float>::infinity(), "0.00"), "-Inf");
}

TEST(NumberFormatTest, SinglesRoundAsTheirShortestDecimal) {
  // 1.005f holds 1.00499999523..., but it was typed and is shown as 1.005.
  EXPECT_EQ(formatSingle(1.005f, "0.00"), "1.01");
  EXPECT_EQ(formatSingle(40.1f, "####0.00"), "40.10");
  EXPECT_EQ(formatSingle(0.125f, "##0.00"), "0.13");
  // 16.0625 is exact in binary, so this is a true tie at the third decimal, and it goes up to
  // 16.063.
  EXPECT_EQ(formatSingle(16.0625f, "##0.000"), "16.063");
}

struct TimeCase {
  double seconds;
  const char* expected;
};

TEST(TimeFormatTest, ShowsHoursMinutesSecondsOfTheDay) {
  // Seconds are rounded to a whole number before being split, so 59.6 carries into the minutes.
  // The result wraps at 86400: 90000 leaves 3600, one hour, and -1 becomes 86399, the last second
  // of the day. NaN reads as midnight.
  const TimeCase cases[] = {{0, "00:00:00"},     {3661, "01:01:01"},  {59.6, "00:01:00"},
                            {86399, "23:59:59"}, {90000, "01:00:00"}, {-1, "23:59:59"},
                            {NAN, "00:00:00"}};
  for (const TimeCase& c : cases) EXPECT_EQ(formatTime(c.seconds), c.expected) << c.seconds;
}

}  // namespace
}  // namespace kor::text
