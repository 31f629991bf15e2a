/*
 * Checks the two steps that come before sale details are accepted. emptyEntryQuestions lists the
 * blank entries a user may choose to leave out, and checkWebSaleDetails returns the first error
 * that has to be corrected. The tests start from completeDetails, which passes both, and spoil
 * chosen fields, so what is reported comes from that change alone. The order of questions and
 * errors is part of what is tested.
 */
#include "core/converter/web_validation.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace kor::converter {
namespace {

// Conditions and strong point are not set, and the details still pass: neither function asks for
// them. One level is enough.
WebSaleDetails completeDetails() {
  WebSaleDetails d;
  d.company = "Quill Surf";
  d.email = "shop@example.com";
  d.telephone = "123";
  d.fax = "456";
  d.volume = "85";
  d.weight = "6";
  d.price = "900";
  d.riderWeight = {"60", "80"};
  d.waveHeight = {"1", "3"};
  d.finSize = {"28", "32"};
  d.wind = {"3", "5"};
  d.sail = {"5", "6.5"};
  d.boardType = kSailboard;
  d.levels = {true, false, false};
  return d;
}

TEST(WebValidationTest, CompleteDetailsPass) {
  EXPECT_TRUE(emptyEntryQuestions(completeDetails()).empty());
  EXPECT_TRUE(checkWebSaleDetails(completeDetails()).ok());
}

TEST(WebValidationTest, AsksAboutEachBlankEntryInOrder) {
  WebSaleDetails d = completeDetails();
  d.company = "";
  // Blanks alone count as empty, just like the empty string.
  d.email = "   ";
  d.telephone = d.fax = d.volume = d.weight = d.price = "";
  const std::vector<EmptyEntryQuestion> expected = {
      {OptionalEntry::Company, "You have not entered a company name. Do you wish to continue?"},
      {OptionalEntry::Email, "You have not entered a email address. Do you wish to continue?"},
      {OptionalEntry::Telephone,
       "You have not entered a telephone number. Do you wish to continue?"},
      {OptionalEntry::Fax, "You have not entered a fax number. Do you wish to continue?"},
      {OptionalEntry::Volume, "You have not entered a volume. Do you wish to continue?"},
      {OptionalEntry::Weight, "You have not entered a weight. Do you wish to continue?"},
      {OptionalEntry::Price, "You have not entered a price. Do you wish to continue?"},
  };
  // Compares entries, wording and order together, so a question that is added or moved has to be
  // changed in expected too.
  EXPECT_EQ(emptyEntryQuestions(d), expected);

  // Starting again from complete details shows that one blank entry gives one question, without
  // the others. expected[3] is the fax question.
  d = completeDetails();
  d.fax = " ";
  EXPECT_EQ(emptyEntryQuestions(d),
            (std::vector<EmptyEntryQuestion>{{OptionalEntry::Fax, expected[3].message}}));
}

// One change to valid details and the message it must lead to.
struct CheckCase {
  const char* what;
  std::function<void(WebSaleDetails&)> change;
  const char* message;  // nullptr: passes
};

// Names the case in test listings.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class WebValidationCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Just one message comes back even when several things are wrong, so a case with two faults tells
// which check runs first.
TEST_P(WebValidationCheckTest, GivesTheFirstFailure) {
  const auto& c = GetParam();
  WebSaleDetails d = completeDetails();
  c.change(d);
  const Status status = checkWebSaleDetails(d);
  // A null message has to be handled before the comparison below. The error text is only read when
  // the expectation fails, that is, when there is an error to show.
  if (c.message == nullptr) {
    EXPECT_TRUE(status.ok()) << c.what << ": " << status.error().message;
  } else {
    ASSERT_FALSE(status.ok()) << c.what;
    EXPECT_EQ(status.error().message, c.message) << c.what;
    EXPECT_EQ(status.error().title, "Warning");
  }
}

// The order these cases fix is ranges, then board type, then levels, with wave height before sail
// among the ranges. A case that breaks two rules expects the message of the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebValidationCheckTest,
    ::testing::Values(CheckCase{"weight",
                                [](auto& d) {
                                  d.riderWeight = {"80", "60"};
                                },
                                "Your weight range is invalid."},
                      CheckCase{"wave",
                                [](auto& d) {
                                  // The upper end is a fraction, 2.5 against 3, so the comparison
                                  // must not round: 2.5 rounded up to 3 would pass as an equal
                                  // range.
                                  d.waveHeight = {"3", "2.5"};
                                },
                                "Your wave height range is invalid."},
                      CheckCase{"fin",
                                [](auto& d) {
                                  d.finSize = {"32", "28"};
                                },
                                "Your fin size range is invalid."},
                      CheckCase{"wind",
                                [](auto& d) {
                                  d.wind = {"5", "4"};
                                },
                                "Your wind range is invalid."},
                      CheckCase{"sail",
                                [](auto& d) {
                                  // Here too rounding 5.5 up to 6 would hide the fault.
                                  d.sail = {"6", "5.5"};
                                },
                                "Your sail range is invalid."},
                      CheckCase{"ranges compare numbers, not texts",
                                [](auto& d) {
                                  // As texts 10 sorts before 9 and the range would look reversed;
                                  // as numbers it is in order.
                                  d.finSize = {"9", "10"};
                                },
                                nullptr},
                      CheckCase{"an equal range is fine",
                                [](auto& d) {
                                  // Only an upper end below the lower one is an error, so a single
                                  // value can be given as a range.
                                  d.wind = {"4", "4"};
                                },
                                nullptr},
                      CheckCase{"empty ranges read as 0 to 0",
                                [](auto& d) {
                                  // Both ends read as 0, which makes an equal range, so a range
                                  // left empty does not stop the user.
                                  d.sail = {"", ""};
                                },
                                nullptr},
                      CheckCase{"the first range wins",
                                [](auto& d) {
                                  // Both ranges are reversed, and the wave height is reported
                                  // although the sail is set first here: the order of the checks
                                  // decides.
                                  d.sail = {"6", "5"};
                                  d.waveHeight = {"3", "1"};
                                },
                                "Your wave height range is invalid."},
                      CheckCase{"no board type", [](auto& d) { d.boardType = kNoBoardType; },
                                "Please select a board type."},
                      CheckCase{"ranges before the type",
                                [](auto& d) {
                                  d.boardType = kNoBoardType;
                                  // The missing board type is not mentioned until the ranges are
                                  // in order.
                                  d.wind = {"5", "4"};
                                },
                                "Your wind range is invalid."},
                      CheckCase{"no level", [](auto& d) { d.levels = {}; },
                                "Please select a level"},
                      CheckCase{"the type before the levels",
                                [](auto& d) {
                                  // An empty initialiser clears all three levels, so both the
                                  // level and the type are missing and the type is reported.
                                  d.levels = {};
                                  d.boardType = kNoBoardType;
                                },
                                "Please select a board type."},
                      CheckCase{"blank texts are only questions",
                                [](auto& d) { d.company = d.email = d.volume = ""; }, nullptr}));

}  // namespace
}  // namespace kor::converter
