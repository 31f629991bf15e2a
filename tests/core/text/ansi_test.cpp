/*
 * Checks that toAnsi and fromAnsi convert between single code-page bytes and UTF-8, undoing each
 * other over the 256 byte values, with a question mark for a character the code page lacks.
 */
#include "core/text/ansi.h"

#include <gtest/gtest.h>

namespace kor::text {
namespace {

TEST(AnsiTest, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(toAnsi(fromAnsi(all)), all);
}

TEST(AnsiTest, MapsTheCodePageCharacters) {
  EXPECT_EQ(fromAnsi("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(fromAnsi("\xE9"), "\xC3\xA9");      // e acute
  EXPECT_EQ(toAnsi("caf\xC3\xA9 \xE2\x80\x94"), "caf\xE9 \x97");
}

TEST(AnsiTest, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(toAnsi("\xE6\x97\xA5"), "?");  // a CJK character
}

}  // namespace
}  // namespace kor::text
