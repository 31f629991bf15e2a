/*
 * Compares the tab-separated text built from column titles and rows with exact strings, separators
 * included.
 */
#include "core/manager/copy_details.h"

#include <gtest/gtest.h>

namespace kor::manager {
namespace {

TEST(CopyDetails, TabsBetweenFieldsCrLfBetweenLinesNoneAfterTheLast) {
  const std::string text = copyDetailsText(
      {"Length", "Width"}, {{"a.kv5", {"1.83m", "49.50cm"}}, {"b.kv5", {"2.50m", "60.00cm"}}});
  EXPECT_EQ(text,
            "File Name\tLength\tWidth\r\n"
            "a.kv5\t1.83m\t49.50cm\r\n"
            "b.kv5\t2.50m\t60.00cm");
}

TEST(CopyDetails, EmptyCellsKeepTheirTabs) {
  // Two empty cells still give two tabs, which keeps later columns aligned when the text is
  // pasted.
  EXPECT_EQ(copyDetailsText({"Description", "Comments"}, {{"a.kv5", {"", ""}}}),
            "File Name\tDescription\tComments\r\na.kv5\t\t");
}

}  // namespace
}  // namespace kor::manager
