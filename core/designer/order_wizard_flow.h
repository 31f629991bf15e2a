#pragma once
// OrderWizardFlow: the order/summary wizard without its window. Four pages
// gather the type of form (an order form or a board summary), the customer's
// details or the summary's three, the letterhead options and the
// spreadsheet file that records the orders. The flow holds what each page
// collected, which buttons are live, what the spreadsheet link will do, and
// produces what Finish needs: the form to print (printing::OrderForm) and,
// for an order with a spreadsheet named, the row it adds (printing::OrderRow)
// and its entry in the file. The window shows the pages, forwards what the
// user types and does the printing.
//
// The board is the one current when the wizard opens, with its file name,
// the display units and the compared board of that moment.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/board/board_record.h"
#include "core/designer/compare_ghost.h"
#include "core/designer/design_session.h"
#include "core/printing/order_csv.h"
#include "core/printing/order_form.h"
#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::designer {

enum class OrderPage { Type = 0, Details = 1, Options = 2, Link = 3 };

inline constexpr std::string_view kOrderWizardTitle = "K.O.R. Order/Summary Wizard";
inline constexpr std::string_view kOrderTypeQuestion =
    "Please choose the type of form you wish to print out.";
inline constexpr std::string_view kOrderOptionsPrompt =
    "Please choose any special options you would like.";
inline constexpr std::string_view kSpreadsheetInstructions =
    "If you keep your orders in a spreadsheet, this program can add each order to it as a new "
    "row:\n"
    "1) Choose the spreadsheet's CSV file (or a new one) below.\n"
    "2) Close the file in any other program before pressing Finish.\n"
    "Leave the box empty to print only.";
// Where the wizard remembers the spreadsheet file between orders.
inline constexpr std::string_view kOrderWizardSection = "Order Wizard";
inline constexpr std::string_view kSpreadsheetKey = "Spreadsheet File";

class OrderWizardFlow {
 public:
  OrderWizardFlow(const DesignSession& session, settings::SettingsStore& store);

  OrderPage page() const { return m_page; }
  bool backEnabled() const { return m_page != OrderPage::Type; }
  // Next and Finish wait for a type of form.
  bool nextEnabled() const { return m_type.has_value() && m_page != OrderPage::Link; }
  bool finishEnabled() const { return m_type.has_value(); }
  void next();
  void back();

  // The type page.
  const std::optional<printing::OrderFormType>& type() const { return m_type; }
  void chooseType(printing::OrderFormType type) { m_type = type; }

  // The details page: its prompt, the boxes' labels (empty for a hidden
  // box), and the box Enter moves to (the next shown, after the last the
  // first).
  std::string_view detailsPrompt() const;
  std::array<std::string_view, printing::kOrderBoxCount> boxLabels() const;
  bool boxShown(int box) const;
  int nextBox(int box) const;
  const printing::OrderBoxes& boxes() const { return m_boxes; }
  void setBox(int box, std::string text);

  // The options page.
  bool printLogo() const { return m_printLogo; }
  bool shopCopy() const { return m_shopCopy; }
  void setPrintLogo(bool on) { m_printLogo = on; }
  void setShopCopy(bool on) { m_shopCopy = on; }

  // The link page: the spreadsheet file (the one used last, to begin
  // with), live only for an order, and where the order will go.
  const std::string& spreadsheet() const { return m_spreadsheet; }
  void setSpreadsheet(std::string path) { m_spreadsheet = std::move(path); }
  bool spreadsheetEnabled() const { return m_type == printing::OrderFormType::Order; }
  std::string freeRowText() const;

  // What Finish produces: the board and the form to print (the boxes the
  // form shows, the shop's details, the options, the compared board's
  // table), and for an order with a spreadsheet named, the row it adds.
  board::BoardRecord board() const { return m_board; }
  printing::OrderForm orderForm(std::string applicationTitle, std::string printedAt) const;
  std::optional<printing::OrderRow> orderRow(std::chrono::year_month_day today) const;
  // Enters the order's row in the spreadsheet, and remembers the file for
  // the next order; nothing to do (no value) without a row.
  std::optional<Result<int>> enterOrder(std::chrono::year_month_day today);

 private:
  std::string spreadsheetPath() const;

  settings::SettingsStore& m_store;
  board::BoardRecord m_board;
  std::string m_fileName;
  units::DisplayUnits m_units;
  CompareGhost m_compare;
  OrderPage m_page = OrderPage::Type;
  std::optional<printing::OrderFormType> m_type;
  printing::OrderBoxes m_boxes;
  bool m_printLogo = false;
  bool m_shopCopy = false;
  std::string m_spreadsheet;
};

}  // namespace kor::designer
