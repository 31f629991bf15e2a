/*
 * Checks how an order becomes a row of CSV text and how that row enters a sheet on disk.
 * enterOrder runs against real files in a temporary folder whose bytes are read back afterwards,
 * while withOrder, firstFreeOrderRow and csvTextCell are called on plain strings. Row numbers
 * count from 1 but the records of readCsvRecords are indexed from 0, so row 5 is records[4].
 */
#include "core/printing/order_csv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/temp_folder.h"

namespace kor::printing {
namespace {

using namespace std::chrono;

// The name is the one value a caller varies, since an empty name is what marks a row as free. The
// last two boxes are the price "1,200" and the deposit "300", in that order.
OrderRow order(std::string name) {
  OrderRow row;
  row.boxes = {std::move(name), "1 Beach Road", "Paia",  "96779", "USA", "555 0101",
               "555 0102",      "1992-10-06",   "80 kg", "1,200", "300"};
  row.fileName = "gun.srf";
  row.date = year{2026} / December / 5;
  return row;
}

// Binary mode keeps CR and LF as stored, which the byte comparisons rely on.
std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the next call
// sees the complete file.
void write(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Four filled rows, one with a quoted comma and a line break inside a cell,
// CRLF line breaks and a row longer than an order.
constexpr std::string_view kFourRows =
    "Name,Street\r\n"
    "\"Smith, J\",\"2 Long\nRoad\"\r\n"
    "Ann,,,,,,,,,,note,,,,extra\r\n"
    "Bob\r\n";

// The line break inside quotes does not start a row: kFourRows spans five lines but holds four
// records, so the first order lands on row 5. That row then has a name, which pushes the second
// order to row 6.
TEST(OrderCsv, FillsTheFirstFreeRowAndThenTheNextKeepingTheOthers) {
  kor::testing::TempFolder folder;
  const auto file = folder.path() / "orders.csv";
  write(file, kFourRows);

  const Result<int> first = enterOrder(file, order("=1+1"));
  ASSERT_TRUE(first) << first.error().message;
  EXPECT_EQ(*first, 5);
  const Result<int> second = enterOrder(file, order("Kai"));
  ASSERT_TRUE(second) << second.error().message;
  EXPECT_EQ(*second, 6);

  const std::string text = read(file);
  ASSERT_EQ(text.substr(0, kFourRows.size()), kFourRows);  // other rows byte for byte
  const auto records = readCsvRecords(text);
  ASSERT_EQ(records.size(), 6u);
  // The columns are not in box order: after the weight comes the deposit, boxes[10], and only two
  // cells later the price, boxes[9], with its thousands comma dropped, "1,200" to "1200". The
  // leading apostrophe keeps "=1+1" from being evaluated as a formula.
  const std::vector<std::string> expected = {"'=1+1", "1 Beach Road", "Paia",     "96779",
                                             "USA",   "555 0101",     "555 0102", "1992-10-06",
                                             "80 kg", "300",  // the deposit, written once
                                             "",              // left to the sheet
                                             "1200",  "2026-12-05",   "gun.srf"};
  EXPECT_EQ(records[4], expected);
  EXPECT_EQ(records[5][0], "Kai");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(OrderCsv, AnEmptyRowInsideTheSheetIsFilledInPlaceKeepingItsOwnCells) {
  // Row 2 counts as free although x, y and z are filled, because its first cell is empty. "keep"
  // sits in cell 10 and "tail" in cell 14, the two places here that an order's cells 0 to 13 do
  // not write.
  const std::string csv = "a\n,x,y,z,,,,,,,keep,,,,tail\nc\n";
  int row = 0;
  const Result<std::string> updated = withOrder(csv, order("Kai"), &row);
  ASSERT_TRUE(updated);
  EXPECT_EQ(row, 2);
  const auto records = readCsvRecords(*updated);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1][0], "Kai");
  EXPECT_EQ(records[1][10], "keep");
  EXPECT_EQ(records[1][14], "tail");
  // The neighbouring rows keep their bare LF endings; they are not converted to CRLF.
  EXPECT_EQ(updated->substr(0, 2), "a\n");
  EXPECT_EQ(updated->substr(updated->size() - 2), "c\n");
}

TEST(OrderCsv, CellsAreQuotedAndFormulasNeutralised) {
  struct Case {
    const char* typed;
    const char* field;
  };
  // The apostrophe becomes part of the text before quoting, so it ends up inside the quotes. Only
  // a leading sign triggers it: "-2" is changed, "a=b" is not.
  for (const Case& c : {Case{"plain", "plain"}, Case{"Smith, J", "\"Smith, J\""},
                        Case{"6'2\" gun", "\"6'2\"\" gun\""}, Case{"two\nlines", "\"two\nlines\""},
                        Case{"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""}, Case{"+1", "'+1"},
                        Case{"-2", "'-2"}, Case{"@SUM(A1)", "'@SUM(A1)"}, Case{"a=b", "a=b"}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(csvTextCell(c.typed), c.field);
  }
}

TEST(OrderCsv, TheFreeRowSearchStopsAtTheSheetsEnd) {
  std::string full;
  for (int i = 0; i < kOrderSheetRows; ++i) full += "x\n";
  const Result<int> row = firstFreeOrderRow(full);
  ASSERT_FALSE(row);
  EXPECT_NE(row.error().message.find("no free row"), std::string::npos);
  // Each row is the two characters "x\n", so dropping two leaves exactly one row free, the last
  // one.
  EXPECT_EQ(*firstFreeOrderRow(full.substr(2)), kOrderSheetRows);
  EXPECT_EQ(*firstFreeOrderRow(""), 1);
}

// Orders that the next order would overwrite, or that would vanish into an
// open cell, are refused and leave the file as it was.
TEST(OrderCsv, AnOrderTheSheetCouldNotKeepIsRefusedAndTheFileKept) {
  struct Case {
    std::string_view name, sheet, message;
  };
  // In the second case row 2 has a name and is not free, so the order would go after it, where the
  // quote opened in that row is still unclosed.
  for (const Case& c : {Case{"", "Ann\r\n", "has no name"},
                        Case{"Kai", "Ann\r\n\"open\n", "inside a quoted cell"}}) {
    SCOPED_TRACE(c.message);
    kor::testing::TempFolder folder;
    const auto file = folder.path() / "orders.csv";
    write(file, c.sheet);
    const Result<int> row = enterOrder(file, order(std::string(c.name)));
    ASSERT_FALSE(row);
    EXPECT_NE(row.error().message.find(c.message), std::string::npos) << row.error().message;
    EXPECT_EQ(read(file), c.sheet);
  }
  // A free row that holds the open quote is filled in place and closes it.
  const Result<std::string> filled = withOrder(",\"open\n", order("Kai"));
  ASSERT_TRUE(filled);
  EXPECT_EQ(readCsvRecords(*filled).at(0).at(0), "Kai");
}

TEST(OrderCsv, ANewFileIsStartedWithCrlfRows) {
  kor::testing::TempFolder folder;
  const auto file = folder.path() / "new.csv";
  const Result<int> row = enterOrder(file, order("Kai"));
  ASSERT_TRUE(row);
  // The order itself is row 1; no heading row is written ahead of it.
  EXPECT_EQ(*row, 1);
  const std::string text = read(file);
  EXPECT_EQ(text.substr(0, 4), "Kai,");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(OrderCsv, LockedOrReadOnlyFilesAreReportedAndLeftAsTheyWere) {
  kor::testing::TempFolder folder;
  const auto file = folder.path() / "orders.csv";
  write(file, kFourRows);

  // The lock is a file beside the sheet, named after it in LibreOffice's manner. It is removed
  // again below so that the read-only case meets no lock.
  write(folder.path() / ".~lock.orders.csv#", "someone");
  Result<int> row = enterOrder(file, order("Kai"));
  ASSERT_FALSE(row);
  EXPECT_NE(row.error().message.find("open in another program"), std::string::npos);
  std::filesystem::remove(folder.path() / ".~lock.orders.csv#");

  if (::geteuid() != 0) {  // the superuser writes read-only files regardless
    ::chmod(file.c_str(), 0444);
    row = enterOrder(file, order("Kai"));
    ASSERT_FALSE(row);
    EXPECT_NE(row.error().message.find("read-only"), std::string::npos);
    EXPECT_EQ(row.error().title, "Spreadsheet Link");
    ::chmod(file.c_str(), 0644);
  }
  EXPECT_EQ(read(file), kFourRows);
}

}  // namespace
}  // namespace kor::printing
