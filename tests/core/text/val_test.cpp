/*
 * Checks val, which reads the number at the start of a text and ignores what follows, and
 * valInteger, which gives a whole number. Neither reports an error: text with no leading number
 * gives 0.
 */
#include "core/text/val.h"

#include <gtest/gtest.h>

namespace kor::text {
namespace {

struct ValCase {
  const char* text;
  double expected;
};

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheNumberAtTheStart) {
  EXPECT_DOUBLE_EQ(val(GetParam().text), GetParam().expected) << GetParam().text;
}

// An exponent without digits is left unread, so "2e+" is 2, while "1e3" is 1000. Values too small
// for a double become 0.
INSTANTIATE_TEST_SUITE_P(Texts, ValTest,
                         ::testing::Values(ValCase{"12", 12}, ValCase{"  -3.5", -3.5},
                                           ValCase{"12 Kg", 12}, ValCase{"7\xC2\xB0", 7},
                                           ValCase{"30%", 30}, ValCase{"abc", 0}, ValCase{"", 0},
                                           ValCase{"1e3", 1000}, ValCase{"2e", 2},
                                           ValCase{"2e+", 2}, ValCase{".5", 0.5}, ValCase{"5.", 5},
                                           ValCase{"+4", 4}, ValCase{"-", 0}, ValCase{"1.2.3", 1.2},
                                           ValCase{"30.48", 30.48}, ValCase{"1e-400", 0},
                                           ValCase{"-1e-400", 0}));

TEST(ValIntegerTest, RoundsHalvesToEven) {
  EXPECT_EQ(valInteger("2.5"), 2);
  EXPECT_EQ(valInteger("3.5"), 4);
  EXPECT_EQ(valInteger("-2.5"), -2);
  EXPECT_EQ(valInteger("abc"), 0);
  // Too large a value stops at the highest 32-bit integer and does not wrap.
  EXPECT_EQ(valInteger("99999999999"), 2147483647);
}

}  // namespace
}  // namespace kor::text
