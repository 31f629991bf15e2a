/*
 * Checks how typed text becomes a number or a length in centimetres. ParseNumber handles plain
 * numbers and fractions, and ParseLength adds units, percentages and a context that decides what a
 * bare number is measured from. Both return a single-precision value or an error, and each has one
 * suite of accepted texts and one of refused texts. The closing tests compare the long message of
 * ParseLength with the short reason given by readLength.
 */
#include "core/units/length_parse.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace kor::units {
namespace {

struct NumberCase {
  const char* text;
  float expected;
};

// Prints the typed text in place of the raw bytes of the struct, which would show only pointer
// values.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTest, ReadsNumbersAndFractions) {
  const auto value = ParseNumber(GetParam().text);
  ASSERT_TRUE(value.ok()) << GetParam().text << ": " << value.error().message;
  // Results are single precision, so the comparison allows a few units in the last place of a
  // float and not a fixed distance.
  EXPECT_FLOAT_EQ(*value, GetParam().expected) << GetParam().text;
}

// Blank text counts as 0 and is no error. A sign covers the whole number and its fraction
// together: "-5 1/2" is -(5 + 0.5), not -4.5. Blanks around the slash are accepted, and a number
// too small to hold becomes 0, unlike one that is too large.
INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTest,
                         ::testing::Values(NumberCase{"", 0}, NumberCase{"   ", 0},
                                           NumberCase{" 7 ", 7}, NumberCase{"+4", 4},
                                           NumberCase{"-3.5", -3.5f}, NumberCase{".5", 0.5f},
                                           NumberCase{"5.", 5}, NumberCase{"1e3", 1000},
                                           NumberCase{"2.5E-1", 0.25f}, NumberCase{"5 1/2", 5.5f},
                                           NumberCase{"-5 1/2", -5.5f}, NumberCase{"3/4", 0.75f},
                                           NumberCase{"5  1 / 2", 5.5f},
                                           // The sign of a whole number of zero still applies.
                                           NumberCase{"-0 1/2", -0.5f}, NumberCase{"1e-999", 0}));

struct FailureCase {
  const char* text;
  const char* error;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseNumberFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ParseNumberFailureTest, RejectsWithTheReason) {
  const auto value = ParseNumber(GetParam().text);
  // The streamed text is evaluated only when the assertion fails, which means a value exists, so
  // *value is not read from an error result.
  ASSERT_FALSE(value.ok()) << GetParam().text << " read as " << *value;
  EXPECT_EQ(value.error().message, GetParam().error) << GetParam().text;
}

// The whole text must be a number, unlike val, which stops at the first character it cannot use:
// "12abc" is refused here. Names such as "nan" and "inf" are refused too. The range is checked on
// the result as well as on its parts: in the last case each part fits a float, but 1e38 / 1e-10 is
// 1e48.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberFailureTest,
    ::testing::Values(FailureCase{"abc", "Type mismatch"}, FailureCase{"12abc", "Type mismatch"},
                      FailureCase{"1.2.3", "Type mismatch"}, FailureCase{"-", "Type mismatch"},
                      FailureCase{"e5", "Type mismatch"}, FailureCase{"1e", "Type mismatch"},
                      FailureCase{"1,5", "Type mismatch"}, FailureCase{"nan", "Type mismatch"},
                      FailureCase{"inf", "Type mismatch"},
                      FailureCase{"-Infinity", "Type mismatch"},
                      FailureCase{"1/2/3", "Type mismatch"}, FailureCase{"5 1/x", "Type mismatch"},
                      FailureCase{"3/0", "Division by zero"},
                      FailureCase{"0/0", "Division by zero"}, FailureCase{"1e999", "Overflow"},
                      FailureCase{"-1e999", "Overflow"},
                      // Beyond single precision, though a double holds it.
                      FailureCase{"1e39", "Overflow"}, FailureCase{"1e38 1e38/1e-10", "Overflow"}));

// Both board lengths are in centimetres and matter only to the contexts that use them, so the Long
// and Short cases mostly pass 0.
struct LengthCase {
  const char* text;
  ParseContext context;
  double planLength;
  double foilLength;
  float expected;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" in context " << static_cast<int>(c.context);
}

class ParseLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ParseLengthTest, GivesCentimetres) {
  const LengthCase& c = GetParam();
  const auto value = ParseLength(c.text, c.context, c.planLength, c.foilLength);
  ASSERT_TRUE(value.ok()) << c.text << ": " << value.error().message;
  EXPECT_FLOAT_EQ(*value, c.expected) << c.text;
}

constexpr auto kLong = ParseContext::Long;
constexpr auto kShort = ParseContext::Short;
constexpr auto kPlanMid = ParseContext::PlanMid;
constexpr auto kFoilMid = ParseContext::FoilMid;

// Feet and inches are added up as inches and then converted: "6ft 2 1/2in" is 74.5 in, times 2.54,
// or 189.23 cm. Feet lose their fraction, so "6.4ft 2in" is also 74 in. For a mid station, a bare
// 10 on a 240 cm plan is 120 + 10 = 130, and on a 250 cm foil 125 + 10 = 135, while "-1ft" is 120
// - 30.48 = 89.52. A percentage is taken of the full length: 40% of 250 is 100. Units are matched
// without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseLengthTest,
    ::testing::Values(
        LengthCase{"6FT 2IN", kLong, 0, 0, 187.96f},
        LengthCase{"6ft 2 1/2in", kLong, 0, 0, 189.23f}, LengthCase{"1.5m", kLong, 0, 0, 150},
        LengthCase{"15mm", kShort, 0, 0, 1.5f}, LengthCase{"12", kShort, 0, 0, 12},
        LengthCase{"12cm", kShort, 0, 0, 12}, LengthCase{" 12 CM ", kShort, 0, 0, 12},
        LengthCase{"6ft", kLong, 0, 0, 182.88f}, LengthCase{"74in", kShort, 0, 0, 187.96f},
        LengthCase{"6 inches", kShort, 0, 0, 15.24f}, LengthCase{"2.45m", kLong, 0, 0, 245},
        LengthCase{"1e3mm", kShort, 0, 0, 100}, LengthCase{"-5 1/2in", kShort, 0, 0, -13.97f},
        // Whole feet; a negative length is negative as a whole.
        LengthCase{"6.4ft 2in", kLong, 0, 0, 187.96f}, LengthCase{"-1ft 2in", kLong, 0, 0, -35.56f},
        LengthCase{"-0ft 6.0in", kLong, 0, 0, -15.24f},
        // What the long imperial format shows below a foot reads back.
        LengthCase{"ft 6.0in", kLong, 0, 0, 15.24f},
        // Mid stations: a percentage from the stern, anything else from the middle.
        LengthCase{"50%", kPlanMid, 240, 0, 120}, LengthCase{"10", kPlanMid, 240, 0, 130},
        LengthCase{"10cm", kPlanMid, 240, 0, 130}, LengthCase{"-1ft", kPlanMid, 240, 0, 89.52f},
        LengthCase{"40%", kFoilMid, 240, 250, 100}, LengthCase{"10", kFoilMid, 240, 250, 135},
        // A percentage is no plain length: 0, and no error.
        LengthCase{"50%", kShort, 240, 250, 0}, LengthCase{"50%", kLong, 240, 250, 0}));

struct LengthFailureCase {
  const char* text;
  ParseContext context;
  const char* error;
};

void PrintTo(const LengthFailureCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" in context " << static_cast<int>(c.context);
}

class ParseLengthFailureTest : public ::testing::TestWithParam<LengthFailureCase> {};

TEST_P(ParseLengthFailureTest, RejectsWithTheReason) {
  const LengthFailureCase& c = GetParam();
  const auto value = ParseLength(c.text, c.context, 240, 240);
  ASSERT_FALSE(value.ok()) << c.text << " read as " << *value;
  // parseLengthError builds the full message from the short reason. The code is taken from the
  // actual error, so this comparison decides on the other parts of the error only.
  EXPECT_EQ(value.error(), parseLengthError(c.error, value.error().code)) << c.text;
}

// Feet must come before inches, and the reversed order has its own reason, apart from the mismatch
// given for mixed metric and imperial units. "1e38m" fits a float as typed, but overflows once
// multiplied by 100 to give centimetres.
INSTANTIATE_TEST_SUITE_P(Texts, ParseLengthFailureTest,
                         ::testing::Values(LengthFailureCase{"abc", kShort, "Type mismatch"},
                                           LengthFailureCase{"abc", kPlanMid, "Type mismatch"},
                                           LengthFailureCase{"abc%", kFoilMid, "Type mismatch"},
                                           // Metres and centimetres together.
                                           LengthFailureCase{"1m5cm", kLong, "Type mismatch"},
                                           LengthFailureCase{"6ft 2m", kLong, "Type mismatch"},
                                           LengthFailureCase{"6ft 2in%", kLong, "Type mismatch"},
                                           LengthFailureCase{"2in 6ft", kLong,
                                                             "Invalid procedure call or argument"},
                                           LengthFailureCase{"3/0in", kShort, "Division by zero"},
                                           LengthFailureCase{"1e999", kShort, "Overflow"},
                                           LengthFailureCase{"1e38m", kLong, "Overflow"}));

TEST(ParseLengthTest, ErrorCarriesTheFullMessage) {
  const auto value = ParseLength("abc", ParseContext::Short);
  ASSERT_FALSE(value.ok());
  // The short reason is embedded near the end of the message, so the wording around it is part of
  // what callers see and is compared in full.
  EXPECT_EQ(value.error().message,
            "There has been an error obtaining a value from one of the text boxes. Please check "
            "all measurements entered and remember to include either 'Ft' and 'In' or 'cm' or "
            "'in' or '%'. This error cannot be corrected, the error was 'Type mismatch'.");
  EXPECT_EQ(value.error().title, "K.O.R. Error");
}

TEST(ParseLengthTest, ReadLengthKeepsTheShortReason) {
  // The same kind of failure gives only the bare reason here, where ParseLength would wrap it in
  // the long text; use this form when the caller supplies its own message.
  const auto value = readLength("3/0cm", ParseContext::Short);
  ASSERT_FALSE(value.ok());
  EXPECT_EQ(value.error().message, "Division by zero");
}

}  // namespace
}  // namespace kor::units
