/*
 * Keeps what the order wizard has collected and turns it into the form to print and the row to
 * record. The constructor copies the board record, file name and units, so later edits in the
 * session do not reach the form; the settings store is held by reference and must outlive the
 * flow. The chosen form type steers the rest: it opens Next, decides which boxes are shown and
 * whether the spreadsheet counts.
 */
#include "core/designer/order_wizard_flow.h"

#include <algorithm>
#include <filesystem>

#include "core/analysis/compare_table.h"
#include "core/company/company_details.h"
#include "core/settings/designer_settings.h"
#include "core/text/trim.h"

namespace kor::designer {

using printing::OrderFormType;

namespace {

constexpr int kLastPage = static_cast<int>(OrderPage::Link);

}  // namespace

OrderWizardFlow::OrderWizardFlow(const DesignSession& session, settings::SettingsStore& store)
    : m_store(store),
      m_units(session.display().units),
      m_compare(session.compare()),
      m_spreadsheet(
          store.get(settings::kDesignerApplication, kOrderWizardSection, kSpreadsheetKey, "")) {
  if (const board::BoardList::Slot* slot = session.boards().current()) {
    m_board = slot->record;
    m_fileName = std::filesystem::path(slot->path).filename().string();
  }
}

void OrderWizardFlow::next() {
  if (nextEnabled())
    m_page = static_cast<OrderPage>(std::min(static_cast<int>(m_page) + 1, kLastPage));
}

void OrderWizardFlow::back() {
  if (backEnabled()) m_page = static_cast<OrderPage>(static_cast<int>(m_page) - 1);
}

std::string_view OrderWizardFlow::detailsPrompt() const {
  if (!m_type) return {};
  return *m_type == OrderFormType::Order ? "Please fill in your customer details below."
                                         : "Please fill in your board summary details below.";
}

// Before a type is chosen every label is empty, which makes boxShown false for every box.
std::array<std::string_view, printing::kOrderBoxCount> OrderWizardFlow::boxLabels() const {
  if (!m_type) return {};
  return printing::orderBoxLabels(*m_type);
}

bool OrderWizardFlow::boxShown(int box) const {
  if (box < 0 || box >= printing::kOrderBoxCount) return false;
  return !boxLabels()[static_cast<std::size_t>(box)].empty();
}

// The last step comes back round to `box` itself, so the search ends even when no other box is
// shown. If there were five boxes with only 0 and 3 shown, box 3 would try 4 and then return 0.
int OrderWizardFlow::nextBox(int box) const {
  for (int step = 1; step <= printing::kOrderBoxCount; ++step) {
    const int next = (box + step) % printing::kOrderBoxCount;
    if (boxShown(next)) return next;
  }
  return box;
}

void OrderWizardFlow::setBox(int box, std::string text) {
  if (box >= 0 && box < printing::kOrderBoxCount) {
    m_boxes[static_cast<std::size_t>(box)] = std::move(text);
  }
}

// Empty for a summary even when m_spreadsheet still holds the last order's file, so callers need
// only test the path for emptiness.
std::string OrderWizardFlow::spreadsheetPath() const {
  return spreadsheetEnabled() ? text::trimmed(m_spreadsheet) : std::string();
}

std::string OrderWizardFlow::freeRowText() const {
  const std::string path = spreadsheetPath();
  if (path.empty()) return {};
  std::error_code error;
  // The error_code overload returns false on failure instead of throwing.
  if (!std::filesystem::exists(path, error)) return "A new file: the order goes to row 1.";
  const Result<std::string> text = printing::readSpreadsheet(path);
  if (!text) return text.error().message;
  const Result<int> row = printing::firstFreeOrderRow(*text);
  return row ? "The order goes to row " + std::to_string(*row) + "." : row.error().message;
}

printing::OrderForm OrderWizardFlow::orderForm(std::string applicationTitle,
                                               std::string printedAt) const {
  printing::OrderForm form;
  form.type = m_type.value_or(OrderFormType::Order);
  for (int i = 0; i < printing::kOrderBoxCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // m_boxes keeps text typed under the other form type, so only boxes the current type shows are
    // copied.
    if (boxShown(i)) form.boxes[at] = m_boxes[at];
  }
  form.shop = company::readCompanyDetails(m_store);
  form.fileName = m_fileName;
  form.printedAt = std::move(printedAt);
  form.applicationTitle = std::move(applicationTitle);
  form.units = m_units;
  form.shopLogo = m_printLogo;
  form.shopCopy = m_shopCopy;
  // The board that worked, when one is compared: its table follows the form.
  if (m_compare.board) {
    form.compare = printing::ComparePage{
        boardDisplayName(m_board, m_fileName), m_compare.name,
        analysis::compareTable(m_board, &*m_compare.board, m_compare.align, form.units)};
  }
  return form;
}

std::optional<printing::OrderRow> OrderWizardFlow::orderRow(
    std::chrono::year_month_day today) const {
  if (m_type != OrderFormType::Order || spreadsheetPath().empty()) return std::nullopt;
  printing::OrderRow row;
  row.boxes = m_boxes;
  row.fileName = m_fileName;
  row.date = today;
  return row;
}

// The outer optional tells whether there was a row to enter, the inner Result whether entering it
// worked.
std::optional<Result<int>> OrderWizardFlow::enterOrder(std::chrono::year_month_day today) {
  const auto row = orderRow(today);
  if (!row) return std::nullopt;
  const std::string path = spreadsheetPath();
  (void)m_store.set(settings::kDesignerApplication, kOrderWizardSection, kSpreadsheetKey, path);
  return printing::enterOrder(path, *row);
}

}  // namespace kor::designer
