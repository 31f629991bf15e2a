/*
 * Checks the printed listing of boards at two levels: the pages that printCatalogue draws, and the
 * texts that printBlock, printDate and printTitle build by themselves. The recording pages keep
 * the figures and pictures of each page, so text can be measured and file names collected without
 * a printer. The progress callback hears of each page, and its return value decides whether the
 * job goes on.
 */
#include "core/manager/catalogue_printout.h"

#include <gtest/gtest.h>

#include "tests/core/printing/recording_pages.h"
#include "tests/support/test_boards.h"

namespace kor::manager {
namespace {

// Twelve boards in the grid's order on A4 at 300 dpi: the blocks come in
// that order, long comments wrap inside the sheet, every page has the logo,
// and a stop between pages ends the job.
TEST(CataloguePrintout, ListsInTheGivenOrderWrappingLongComments) {
  std::vector<BoardFile> files(12);
  std::vector<const BoardFile*> order;
  for (std::size_t i = 0; i < files.size(); ++i) {
    files[i].path = "/boards/b" + std::to_string(i) + ".kv5";
    files[i].board = kor::testing::shortboard();
    // Blanks at 10 and 100 leave a last run of 139 characters without a break, so wrapping at
    // blanks alone may not keep it on the sheet.
    board::setText(files[i].board.CommentText,
                   std::string(240, 'x').replace(10, 1, " ").replace(100, 1, " "));
  }
  // Runs from b11 down to b0, so a listing that followed the vector or sorted the names itself
  // would fail below.
  for (std::size_t i = files.size(); i-- > 0;) order.push_back(&files[i]);  // a sorted grid
  // A4 less a quarter of an inch on each side, about 2331 by 3357 dots.
  const int width = static_cast<int>(7.77 * 300), height = static_cast<int>(11.19 * 300);
  testing::RecordingPages pages(width, height, 300);
  std::vector<std::string> progress;
  ASSERT_TRUE(printCatalogue(pages, order, {"/boards", "2027-01-04 09:05:07"},
                             [&](const std::string& text) {
                               progress.push_back(text);
                               return true;
                             }));
  ASSERT_GE(pages.pages().size(), 2u);
  EXPECT_EQ(progress.size(), pages.pages().size());
  EXPECT_EQ(progress.back(), "Printing Page " + std::to_string(pages.pages().size()));
  std::vector<std::string> names;
  for (std::size_t p = 0; p < pages.pages().size(); ++p) {
    for (const auto& f : pages.pages()[p].figures()) {
      if (f.kind != canvas::DrawnFigure::Kind::Text) continue;
      const double w = pages.textWidth(f.text);  // all the listing's text is 10 pt
      // The figure's x is the left edge of the text; one dot is allowed for rounding.
      EXPECT_LE(f.points[0].x + w, width + 1) << f.text;
      if (f.text.ends_with(".kv5")) names.push_back(f.text);
    }
    bool logo = false;
    for (const auto& placed : pages.placed()[p]) {
      logo |= placed.picture && placed.which == printing::Picture::ProgramLogo;
    }
    EXPECT_TRUE(logo) << "page " << p + 1;
  }
  ASSERT_EQ(names.size(), 12u);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], order[i]->fileName());

  testing::RecordingPages stopped(width, height, 300);
  // The first call returns true and the second false (2 < 2), so the job ends with two pages
  // begun.
  int calls = 0;
  const Status result = printCatalogue(stopped, order, {"/boards", ""},
                                       [&](const std::string&) { return ++calls < 2; });
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().code, printing::kPrintStopped);
  EXPECT_EQ(stopped.pages().size(), 2u);
}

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
  // Column 0 holds the row's title, which makes Mid column 3 and Bow column 6.
  EXPECT_EQ(block.table[2][3], "-");
  EXPECT_EQ(block.table[3][6], "1.80cm");
}

TEST(CataloguePrintout, DateIsYearMonthDayAndTimeAsOnEveryPrintout) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 127 and 0 mean January 2027.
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
