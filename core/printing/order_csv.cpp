/*
 * Enters an order as one row of a CSV file. The text is scanned into records that remember their
 * byte offsets, so withOrder can swap a free row for the new one and copy the bytes around it
 * unchanged. enterOrder runs the whole path: it looks for a lock file, reads the text, lets
 * withOrder build the complete new text in memory, and writes only at the end. An error at any
 * step before the write therefore leaves the file untouched.
 */
#include "core/printing/order_csv.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

#include "core/files/file_reader.h"
#include "core/files/safe_file_writer.h"

namespace kor::printing {
namespace {

constexpr const char* kLinkTitle = "Spreadsheet Link";

// One record of the text: where its bytes lie (its line break included) and
// its fields.
struct Record {
  // The offsets count bytes of the scanned text, with end one past the line break, so they are
  // only valid against that same text.
  std::size_t begin = 0, end = 0;
  bool terminated = false;
  bool openQuote = false;  // the text ended inside a quoted field
  std::vector<std::string> fields;
};

// Splits the text into records in one pass. A line break at the very end opens no further record,
// while a blank line in the middle gives a record with one empty field, which then counts as a
// free row.
std::vector<Record> scan(std::string_view text) {
  std::vector<Record> records;
  std::size_t i = 0;
  while (i < text.size()) {
    Record record;
    record.begin = i;
    std::string field;
    bool quoted = false;
    for (;;) {
      // The end of the text closes the last record even without a line break. After a trailing
      // comma this adds the empty last field.
      if (i >= text.size()) {
        record.fields.push_back(std::move(field));
        record.openQuote = quoted;
        break;
      }
      const char c = text[i];
      if (quoted) {
        // Inside quotes a doubled quote stands for one quote character, so this test must come
        // before the one for the closing quote.
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          i += 2;
        } else if (c == '"') {
          quoted = false;
          ++i;
        } else {
          field += c;
          ++i;
        }
      } else if (c == '"') {
        quoted = true;
        ++i;
      } else if (c == ',') {
        record.fields.push_back(std::move(field));
        // A moved-from string has no specified content, so it is cleared before the next field is
        // gathered.
        field.clear();
        ++i;
      } else if (c == '\r' || c == '\n') {
        record.fields.push_back(std::move(field));
        // A carriage return followed by a line feed is one break; taken as two, it would add an
        // empty record after every row.
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        record.terminated = true;
        break;
      } else {
        field += c;
        ++i;
      }
    }
    record.end = i;
    records.push_back(std::move(record));
  }
  return records;
}

// The file's own line break, or the CSV standard's CRLF for a new file.
std::string lineBreak(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\r\n";
  if (text[at] == '\r') return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
  return "\n";
}

bool freeRecord(const Record& record) { return record.fields.empty() || record.fields[0].empty(); }

std::string csvQuoted(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// A price as a plain number, "1200" or "1200.5".
std::string numberCell(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string out = text;
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    // Trailing zeros go first and then a bare point: 1200.50 becomes 1200.5 and 1200.00 becomes
    // 1200.
    if (out.back() == '.') out.pop_back();
  }
  // A tiny negative value rounds to "-0.00", which the trimming above turns into "-0".
  return out == "-0" ? "0" : out;
}

std::string isoDate(std::chrono::year_month_day date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// The order's cells over the row's own, as CSV fields: cell 11 and any past
// 14 keep what the sheet had.
std::string orderRecord(const OrderRow& order, std::vector<std::string> fields) {
  // The scan removed the quotes from the row's own cells, so they are put back where needed. No
  // apostrophe is added, as these cells aren't the order's and must keep their content.
  for (auto& field : fields) field = csvQuoted(field);
  // Short rows grow to 14 cells, longer ones keep their length.
  fields.resize(std::max<std::size_t>(fields.size(), kOrderFileColumn));
  for (int box = 0; box < kOrderTotalPrice; ++box) fields[box] = csvTextCell(order.boxes[box]);
  // Column constants are 1-based, hence the -1. Prices pass through parsePrice so the sheet gets
  // numbers it can add up: "$1,200.50" is stored as 1200.5.
  fields[kOrderDepositColumn - 1] = numberCell(parsePrice(order.boxes[kOrderDeposit]));
  fields[kOrderTotalColumn - 1] = numberCell(parsePrice(order.boxes[kOrderTotalPrice]));
  fields[kOrderDateColumn - 1] = isoDate(order.date);
  fields[kOrderFileColumn - 1] = csvTextCell(order.fileName);
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += fields[i];
  }
  return out;
}

// Far more rows than a shop's order book holds.
constexpr std::uintmax_t kMaxSpreadsheetBytes = 64u << 20;

std::string fileLabel(const std::filesystem::path& path) {
  return "'" + path.filename().string() + "'";
}

// Office programs leave a lock file beside a spreadsheet they have open.
bool heldByAnotherProgram(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::filesystem::path folder = path.parent_path();
  // A check that fails with an error counts as no lock file found.
  std::error_code ignored;
  return std::filesystem::exists(folder / (".~lock." + name + "#"), ignored) ||
         std::filesystem::exists(folder / ("~$" + name), ignored);
}

}  // namespace

std::string csvTextCell(std::string_view text) {
  std::string cell(text);
  // The apostrophe goes in before the quoting, so it ends up inside the quotes: the text -5, left
  // becomes "'-5, left".
  if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos) {
    cell.insert(cell.begin(), '\'');
  }
  return csvQuoted(cell);
}

std::vector<std::vector<std::string>> readCsvRecords(std::string_view text) {
  std::vector<std::vector<std::string>> out;
  for (Record& record : scan(text)) out.push_back(std::move(record.fields));
  return out;
}

Result<int> firstFreeOrderRow(std::string_view csv) {
  const std::vector<Record> records = scan(csv);
  int row = 1;
  for (const Record& record : records) {
    // Stops the search at the limit. A sheet whose first 65536 rows are all taken also leaves the
    // loop with row at 65537, so the test below covers both ways out.
    if (row > kOrderSheetRows) break;
    if (freeRecord(record)) return row;
    ++row;
  }
  if (row > kOrderSheetRows) {
    return Error{"The spreadsheet has no free row in its first " + std::to_string(kOrderSheetRows) +
                     " rows; the order was not entered.",
                 kLinkTitle};
  }
  // No record was free, so this is the row after the last one, or row 1 for an empty text.
  return row;
}

Result<std::string> withOrder(std::string_view csv, const OrderRow& order, int* row) {
  // The first cell marks a row as taken: an order without a name would be
  // written over by the next one.
  if (order.boxes[kOrderName].empty()) {
    return Error{
        "The order has no name, so the next order would be written over it; the order "
        "was not entered.",
        kLinkTitle};
  }
  const Result<int> free = firstFreeOrderRow(csv);
  if (!free) return free.error();
  // Set before the open quote check below, so the caller should use it only when the call
  // succeeds.
  if (row != nullptr) *row = *free;
  const std::vector<Record> records = scan(csv);
  const auto index = static_cast<std::size_t>(*free - 1);
  std::string out;
  // The free row already exists, so the text is rebuilt as the bytes before it, the new record,
  // its old line break and the bytes after it.
  if (index < records.size()) {
    const Record& record = records[index];
    out.append(csv.substr(0, record.begin));
    out += orderRecord(order, record.fields);
    // The row keeps its own line break.
    if (record.terminated) {
      // Walks back from the record's end to find where its line break starts. The bound at
      // record.begin keeps a blank row from reaching into the break of the row above.
      std::size_t stop = record.end;
      std::size_t start = stop;
      while (start > record.begin && (csv[start - 1] == '\n' || csv[start - 1] == '\r')) --start;
      out.append(csv.substr(start, stop - start));
    }
    out.append(csv.substr(record.end));
    return out;
  }
  if (!records.empty() && records.back().openQuote) {
    return Error{
        "The spreadsheet ends inside a quoted cell, so a new row would become part of "
        "that cell; the order was not entered.",
        kLinkTitle};
  }
  const std::string newline = lineBreak(csv);
  out.append(csv);
  // A last row without a line break gets one first, or the order would run on in that row's last
  // cell.
  if (!csv.empty() && csv.back() != '\n' && csv.back() != '\r') out += newline;
  // A new row has no cells of its own, so column 11 is left empty.
  out += orderRecord(order, {}) + newline;
  return out;
}

Result<std::string> readSpreadsheet(const std::filesystem::path& csvFile) {
  // The error passed in is a sentence ending: it appears after the colon of the message below,
  // like the reader's other errors.
  const auto bytes = files::readFileBytes(csvFile, kMaxSpreadsheetBytes,
                                          Error{"the file is too large for a spreadsheet."});
  if (!bytes) {
    return Error{"Cannot read the spreadsheet " + fileLabel(csvFile) + ": " + bytes.error().message,
                 kLinkTitle};
  }
  return std::string(bytes->begin(), bytes->end());
}

Result<int> enterOrder(const std::filesystem::path& csvFile, const OrderRow& order) {
  if (heldByAnotherProgram(csvFile)) {
    return Error{"The spreadsheet " + fileLabel(csvFile) +
                     " is open in another program. Close it there and try again; the order "
                     "was not entered.",
                 kLinkTitle};
  }
  // Stays empty when the file doesn't exist, so the order becomes row 1 of a new file.
  std::string text;
  std::error_code missing;
  if (std::filesystem::exists(csvFile, missing)) {
    if (files::isReadOnlyFile(csvFile)) {
      return Error{"The spreadsheet " + fileLabel(csvFile) +
                       " is read-only or locked; the order was not entered.",
                   kLinkTitle};
    }
    Result<std::string> read = readSpreadsheet(csvFile);
    if (!read) return read.error();
    text = std::move(*read);
  }
  int row = 0;
  Result<std::string> updated = withOrder(text, order, &row);
  if (!updated) return updated.error();
  if (Status written = files::writeFileSafely(csvFile, *updated); !written) {
    return Error{"Cannot write the order to " + fileLabel(csvFile) + ": " + written.error().message,
                 kLinkTitle};
  }
  // Reached only after the write succeeded, so a returned row number means the order is in the
  // file.
  return row;
}

}  // namespace kor::printing
