#pragma once
// The order form and the board summary a shop prints for a customer: the
// shop's letterhead, the customer's details (or the board's category,
// conditions and ability), the plan, foil and rail drawings at one scale and
// a box of the board's main dimensions with the prices. With a shop copy the
// same sheet is printed twice.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/board/board_record.h"
#include "core/company/company_details.h"
#include "core/printing/compare_page.h"
#include "core/printing/page_canvas.h"
#include "core/result.h"
#include "core/units/length_format.h"

namespace kor::printing {

enum class OrderFormType { Order, Summary };

// The wizard's eleven boxes, in order.
enum OrderBox : int {
  kOrderName = 0,
  kOrderStreet,
  kOrderTown,
  kOrderPostCode,
  kOrderCountry,
  kOrderTelephone,
  kOrderFax,
  kOrderBirthDate,
  kOrderWeight,
  kOrderTotalPrice,
  kOrderDeposit,
  kOrderBoxCount,
};
using OrderBoxes = std::array<std::string, kOrderBoxCount>;

// The labels of the boxes the form shows; a summary has three, the others
// are empty (hidden).
std::array<std::string_view, kOrderBoxCount> orderBoxLabels(OrderFormType type);

struct OrderForm {
  OrderFormType type = OrderFormType::Order;
  OrderBoxes boxes;              // a summary reads boxes 0 to 2 only
  company::CompanyDetails shop;  // the letterhead, and the currency of the prices
  std::string fileName;          // the board's file name as the board list shows it
  std::string printedAt;         // date and time as the caller wants them shown
  std::string applicationTitle;  // "Designed using " + this
  units::DisplayUnits units = units::DisplayUnits::Metric;
  bool shopLogo = false;  // "Print Company Logo"
  bool shopCopy = false;  // "Print Shop Copy": a second, identical sheet
  // With a compared board: its table on a sheet of its own after the form.
  std::optional<ComparePage> compare;
};

// A price as typed: "$1,200.50", "1200", " 75 " read as numbers; the
// thousands commas and a leading dollar sign are passed over. Text that is
// not a number reads as 0.
double parsePrice(std::string_view text);
// "$1,200.00" in the shop's currency; a negative amount "-$5.00".
std::string formatPrice(double amount, std::string_view currency = "$");

// Prints the sheet (twice with a shop copy), then the compare table when
// there is one. Fails only when the printer cannot start a further sheet.
Status printOrderForm(PageCanvas& canvas, board::BoardRecord& board, const OrderForm& form);

}  // namespace kor::printing
