// The order wizard's spreadsheet: any CSV text either takes an order or gives
// the no-free-row message. The rows before the order's row read as they did,
// and the order's row reads back with the order's own cells. An input with a
// NUL byte gives its text before the NUL as the customer's name and the
// board's file name, so cells with quotes, commas and line breaks are tried
// too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/printing/order_csv.h"
#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kor::fuzzing::require;
  using namespace kor::printing;
  std::string_view csv(reinterpret_cast<const char*>(data), size);
  OrderRow order;
  order.boxes[kOrderName] = "Kai \"K\" Nakamura, Jr.";
  order.boxes[kOrderTelephone] = "+1 808 555 0100";
  order.boxes[kOrderTotalPrice] = "$1,200.50";
  order.boxes[kOrderDeposit] = "200";
  order.fileName = "Slalom 250.KV5";
  order.date = std::chrono::year{2026} / 12 / 31;
  if (const std::size_t nul = csv.find('\0'); nul != std::string_view::npos) {
    order.boxes[kOrderName] = std::string(csv.substr(0, nul));
    order.fileName = order.boxes[kOrderName];
    csv.remove_prefix(nul + 1);
  }

  const auto before = readCsvRecords(csv);
  int row = 0;
  const kor::Result<std::string> after = withOrder(csv, order, &row);
  if (!after) {
    require(order.boxes[kOrderName].empty() || before.size() >= std::size_t(kOrderSheetRows) ||
            after.error().message.find("quoted cell") != std::string::npos);
    return 0;
  }
  require(row >= 1 && row <= kOrderSheetRows);
  const auto records = readCsvRecords(*after);
  require(records.size() >= std::size_t(row));
  for (int r = 0; r + 1 < row; ++r) require(records[r] == before[r]);
  const auto& cells = records[row - 1];
  require(cells.size() >= std::size_t(kOrderFileColumn));
  // A text cell reads back as typed, behind an apostrophe when it would
  // otherwise start a formula.
  const auto typed = [](const std::string& text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos
               ? "'" + text
               : text;
  };
  require(cells[kOrderName] == typed(order.boxes[kOrderName]));
  require(cells[kOrderFileColumn - 1] == typed(order.fileName));
  require(cells[kOrderTotalColumn - 1] == "1200.5");
  require(cells[kOrderDateColumn - 1] == "2026-12-31");
  const kor::Result<int> next = firstFreeOrderRow(*after);
  require(!next || *next != row);
  return 0;
}
