#include "core/manager/catalogue_printout.h"

#include <gtest/gtest.h>

#include "tests/support/test_boards.h"

namespace kor::manager {
namespace {

TEST(CataloguePrintout, BlockHoldsTheBoardsTextsAndItsMeasureTable) {
  BoardFile file;
  file.path = "/boards/short.kv5";
  file.board = kor::testing::shortboard();
  board::setText(file.board.BoardName, "Thruster");
  board::setDesignerName(file.board, "Al");
  board::setText(file.board.CommentText, "Heavy glass");
  const PrintBlock block = printBlock(file, units::DisplayUnits::Metric);
  EXPECT_EQ(block.fileName, "short.kv5");
  EXPECT_EQ(block.lines.at(0), "Designed By: Al, Description: Thruster");
  EXPECT_EQ(block.lines.at(2), "Comments: Heavy glass");
  EXPECT_EQ(block.lengthLine, "Length: =1.83m");
  using Row = std::array<std::string, 7>;
  EXPECT_EQ(block.table[0], (Row{"Measurement", "Stern", "Tail", "Mid", "Entry", "Nose", "Bow"}));
  EXPECT_EQ(block.table[1],
            (Row{"Width", "20.00cm", "37.00cm", "49.50cm", "-", "29.50cm", "0.00cm"}));
  EXPECT_EQ(block.table[2][3], "-");
  EXPECT_EQ(block.table[3][6], "1.80cm");
}

TEST(CataloguePrintout, DateIsYearMonthDayAndTimeAsOnEveryPrintout) {
  std::tm t{};
  t.tm_year = 127;
  t.tm_mon = 0;
  t.tm_mday = 4;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  EXPECT_EQ(printDate(t), "Date: 2027-01-04 09:05:07");
  EXPECT_EQ(printTitle("/boards"), "K.O.R. Designer '98' file listing for: /boards");
}

}  // namespace
}  // namespace kor::manager
