#pragma once
// The order form's spreadsheet link: each order becomes a row of a CSV file
// the user chose, in the first row whose first cell is empty. The cells are
// the customer's details, the deposit, the total price, the date and the
// board's file name; every other row of the file is kept byte for byte and
// the file is replaced only once the new text is complete.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/printing/order_form.h"
#include "core/result.h"

namespace kor::printing {

// Rows past this are never searched: a file that full has no room.
inline constexpr int kOrderSheetRows = 65536;

// The cells of one order row, 1-based columns 1 to 14.
inline constexpr int kOrderDepositColumn = 10;  // 11 belongs to the sheet's owner
inline constexpr int kOrderTotalColumn = 12;
inline constexpr int kOrderDateColumn = 13;
inline constexpr int kOrderFileColumn = 14;

struct OrderRow {
  OrderBoxes boxes;
  std::string fileName;
  std::chrono::year_month_day date;
};

// One cell as a CSV field: a text a spreadsheet would read as a formula
// (leading = + - @, or a tab or carriage return) gets a leading apostrophe,
// and a field with a comma, quote or line break is quoted with its quotes
// doubled.
std::string csvTextCell(std::string_view text);

// The records of a CSV text, each with its fields unquoted. A quoted field
// may hold commas and line breaks.
std::vector<std::vector<std::string>> readCsvRecords(std::string_view text);

// The 1-based row the next order goes to: the first record whose first cell
// is empty, or the row after the last. An error when that is past
// kOrderSheetRows.
Result<int> firstFreeOrderRow(std::string_view csv);

// The CSV text with the order in its first free row (the row number in
// `row` when given). An order with an empty name is refused (its row would
// still count as free), and so is a new row after a text that ends inside a
// quoted cell (the row would become part of that cell).
Result<std::string> withOrder(std::string_view csv, const OrderRow& order, int* row = nullptr);

// The spreadsheet file's text, or the link's message naming it and why it
// cannot be read (not a regular file, too large, ...).
Result<std::string> readSpreadsheet(const std::filesystem::path& csvFile);

// Enters the order in the file (a missing file is started) and returns the
// row it went to. A file another program holds open (it has left its lock
// file beside it), a read-only file or one that cannot be read or written is
// reported and left as it was.
Result<int> enterOrder(const std::filesystem::path& csvFile, const OrderRow& order);

}  // namespace kor::printing
