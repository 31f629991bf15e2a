#pragma once
// Frm_Order, "K.O.R. Order/Summary Wizard": four pages that gather an order
// form (the customer, the prices) or a board summary (category, conditions,
// ability), the letterhead options and the spreadsheet file that records the
// orders; Finish prints the current board's form on the printer it was given
// (one sheet, or two with the shop copy) and, for an order, adds the order
// as a row of the chosen CSV file. The pages, what they collect and what
// Finish produces are an OrderWizardFlow (core/designer); the window shows
// it, forwards what is typed and prints.

#include <QDialog>
#include <array>

#include "core/designer/order_wizard_flow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace kor::designer {

class DesignShell;

class Frm_Order : public QDialog {
  Q_OBJECT

 public:
  Frm_Order(DesignShell& shell, QPrinter& printer, QWidget* parent = nullptr);

  int page() const;
  const OrderWizardFlow& flow() const { return m_flow; }
  QRadioButton* typeOption(printing::OrderFormType type) const;
  QLineEdit* detailBox(int index) const { return m_boxes.at(static_cast<std::size_t>(index)); }
  QLabel* detailLabel(int index) const { return m_labels.at(static_cast<std::size_t>(index)); }
  QCheckBox* printLogoBox() const { return m_printLogo; }
  QCheckBox* shopCopyBox() const { return m_shopCopy; }
  QLineEdit* spreadsheetBox() const { return m_spreadsheet; }
  QPushButton* backButton() const { return m_back; }
  QPushButton* nextButton() const { return m_next; }
  QPushButton* finishButton() const { return m_finish; }

  // The form as Finish prints it.
  printing::OrderForm orderForm() const;
  // Prints, enters the order in the spreadsheet and closes; what Finish does.
  void finish();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildTypePage();
  QWidget* buildDetailsPage();
  QWidget* buildOptionsPage();
  QWidget* buildLinkPage();
  void showPage();
  void chooseType(printing::OrderFormType type);
  void chooseSpreadsheet();
  void showFreeRow();
  void warn(const Error& error);

  DesignShell& m_shell;
  QPrinter& m_printer;
  OrderWizardFlow m_flow;

  QStackedWidget* m_pages = nullptr;
  QRadioButton* m_orderOption = nullptr;
  QRadioButton* m_summaryOption = nullptr;
  QLabel* m_detailsPrompt = nullptr;
  std::array<QLabel*, printing::kOrderBoxCount> m_labels{};
  std::array<QLineEdit*, printing::kOrderBoxCount> m_boxes{};
  QCheckBox* m_printLogo = nullptr;
  QCheckBox* m_shopCopy = nullptr;
  QLineEdit* m_spreadsheet = nullptr;
  QPushButton* m_browse = nullptr;
  QLabel* m_freeRow = nullptr;
  QPushButton* m_back = nullptr;
  QPushButton* m_next = nullptr;
  QPushButton* m_finish = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace kor::designer
