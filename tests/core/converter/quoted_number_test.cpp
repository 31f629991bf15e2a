/*
 * Feeds typed texts to the reader of quoted numbers and checks what is kept for each kind of list:
 * a plain decimal text, the text unchanged for conditions, or a refusal with a warning.
 */
#include "core/converter/quoted_number.h"

#include <gtest/gtest.h>

namespace kor::converter {
namespace {

TEST(QuotedNumber, ReadAsMeantOrRefused) {
  struct Case {
    const char* typed;
    EditableList list;
    const char* kept;  // nullptr: refused
  };
  // Where both separators occur, the last one is the decimal sign: "1.249,50" and "1,249.50" both
  // give 1249.50. A price of "$1,249" reads its comma as grouping, while a weight of "0,500" reads
  // it as the decimal sign. An empty text is kept as empty, not refused.
  const Case cases[] = {
      {"32.8", EditableList::Volume, "32.8"},
      {" 32,8 ", EditableList::Volume, "32.8"},
      {"1.249,50", EditableList::Price, "1249.50"},
      {"1,249.50", EditableList::Price, "1249.50"},
      {"$1,249", EditableList::Price, "1249"},
      {"1.249.500", EditableList::Price, "1249500"},
      {"0,500", EditableList::Weight, "0.500"},
      {"", EditableList::Weight, ""},
      {"abc", EditableList::Volume, nullptr},
      {"12kg", EditableList::Weight, nullptr},
      {"$12", EditableList::Weight, nullptr},
      {"1,2,3", EditableList::Price, nullptr},
      {"12.5.6,7", EditableList::Price, nullptr},
      {".", EditableList::Volume, nullptr},
      {"Glassed heavy", EditableList::Conditions, "Glassed heavy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto kept = quotedNumberText(c.typed, c.list);
    if (c.kept == nullptr) {
      ASSERT_FALSE(kept);
      EXPECT_EQ(kept.error().title, "Warning");
      // The warning quotes the text exactly as typed.
      EXPECT_NE(kept.error().message.find(std::string("\"") + c.typed + "\" is not a number"),
                std::string::npos)
          << kept.error().message;
    } else {
      ASSERT_TRUE(kept) << kept.error().message;
      EXPECT_EQ(*kept, c.kept);
    }
  }
  EXPECT_DOUBLE_EQ(*readQuotedNumber("1.249,50", EditableList::Price), 1249.5);
}

}  // namespace
}  // namespace kor::converter
