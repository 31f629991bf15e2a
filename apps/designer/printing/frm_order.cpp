/*
 * Runs a wizard that collects an order or summary form for the current board, prints it and, for
 * an order, adds a row to a CSV file. The constructor builds the pages once; showPage moves
 * between them and sets the buttons. A type must be chosen first: chooseType labels the shared
 * boxes, disables those the type does not use and unlocks Next and Finish. A box's enabled state
 * then decides whether orderForm collects it and whether Enter stops at it. finish takes one form
 * from the widgets and uses it for both the printout and the row.
 */
#include "apps/designer/printing/frm_order.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "apps/common/board_printout.h"
#include "apps/common/company/company_logo.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/designer_texts.h"
#include "core/analysis/compare_table.h"
#include "core/converter/company_details.h"
#include "core/designer/compare_ghost.h"
#include "core/designer/design_session.h"
#include "core/printing/order_csv.h"
#include "core/printing/printed_time.h"
#include "core/settings/designer_settings.h"

namespace kor::designer {
namespace {

using printing::OrderFormType;

// These are positions in the page stack, so they must match the order in which the constructor
// adds the pages.
constexpr int kTypePage = 0, kDetailsPage = 1, kOptionsPage = 2, kLinkPage = 3;
// Where the wizard remembers the spreadsheet file between orders.
constexpr std::string_view kWizardSection = "Order Wizard";
constexpr std::string_view kSpreadsheetKey = "Spreadsheet File";

// The label has no parent yet; the layout it is added to hands it to the page, which then owns and
// deletes it.
QLabel* wrapped(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

}  // namespace

Frm_Order::Frm_Order(DesignShell& shell, QPrinter& printer, QWidget* parent)
    : QDialog(parent), m_shell(shell), m_printer(printer) {
  setObjectName("Frm_Order");
  setWindowTitle("K.O.R. Order/Summary Wizard");
  if (const auto* slot = shell.session().boards().current()) {
    m_board = slot->record;
    m_fileName = std::filesystem::path(slot->path).filename().string();
  }

  m_pages = new QStackedWidget;
  m_pages->addWidget(buildTypePage());
  m_pages->addWidget(buildDetailsPage());
  m_pages->addWidget(buildOptionsPage());
  m_pages->addWidget(buildLinkPage());

  m_back = new QPushButton("<&Back");
  m_next = new QPushButton("&Next>");
  m_finish = new QPushButton("&Finish");
  m_cancel = new QPushButton("&Cancel");
  // Without this, Enter in a line edit could press one of these buttons; the spreadsheet box has
  // no event filter to catch the key.
  for (QPushButton* button : {m_back, m_next, m_finish, m_cancel}) button->setAutoDefault(false);
  connect(m_back, &QPushButton::clicked, this, [this] { showPage(page() - 1); });
  connect(m_next, &QPushButton::clicked, this, [this] { showPage(page() + 1); });
  connect(m_finish, &QPushButton::clicked, this, &Frm_Order::finish);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {m_back, m_next, m_finish, m_cancel}) buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages, 1);
  layout->addLayout(buttons);
  showPage(kTypePage);
}

QWidget* Frm_Order::buildTypePage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(wrapped("Please choose the type of form you wish to print out."));
  m_orderOption = new QRadioButton("&Order Form");
  m_summaryOption = new QRadioButton("&Summary");
  auto* group = new QButtonGroup(page);
  group->addButton(m_orderOption);
  group->addButton(m_summaryOption);
  // chooseType uses boxes and buttons that later pages create. clicked is not sent while the
  // constructor runs, so they exist by then.
  connect(m_orderOption, &QRadioButton::clicked, this,
          [this] { chooseType(OrderFormType::Order); });
  connect(m_summaryOption, &QRadioButton::clicked, this,
          [this] { chooseType(OrderFormType::Summary); });
  layout->addWidget(m_orderOption);
  layout->addWidget(m_summaryOption);
  layout->addStretch();
  return page;
}

QWidget* Frm_Order::buildDetailsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  m_detailsPrompt = wrapped({});
  layout->addWidget(m_detailsPrompt);
  auto* grid = new QGridLayout;
  for (int i = 0; i < printing::kOrderBoxCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    m_labels[index] = new QLabel;
    m_boxes[index] = new QLineEdit;
    m_boxes[index]->setObjectName(QString("Customer%1").arg(i));
    m_labels[index]->setBuddy(m_boxes[index]);
    m_boxes[index]->installEventFilter(this);
    grid->addWidget(m_labels[index], i, 0);
    grid->addWidget(m_boxes[index], i, 1);
  }
  layout->addLayout(grid);
  layout->addStretch();
  return page;
}

QWidget* Frm_Order::buildOptionsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(wrapped("Please choose any special options you would like."));
  m_printLogo = new QCheckBox("Print Company &Logo");
  m_shopCopy = new QCheckBox("Print Shop &Copy");
  layout->addWidget(m_printLogo);
  layout->addWidget(m_shopCopy);
  layout->addStretch();
  return page;
}

QWidget* Frm_Order::buildLinkPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(
      wrapped("If you keep your orders in a spreadsheet, this program can add each order to it "
              "as a new row:\n"
              "1) Choose the spreadsheet's CSV file (or a new one) below.\n"
              "2) Close the file in any other program before pressing Finish.\n"
              "Leave the box empty to print only."));
  auto* row = new QHBoxLayout;
  auto* label = new QLabel("Spreadsheet &file:");
  m_spreadsheet = new QLineEdit;
  m_spreadsheet->setObjectName("Spreadsheet");
  // Set before textChanged is connected: showFreeRow writes to m_freeRow, which is created further
  // down and is still null here. The row text is filled in when the page is shown.
  m_spreadsheet->setText(QString::fromStdString(m_shell.settingsStore().get(
      settings::kDesignerApplication, kWizardSection, kSpreadsheetKey, "")));
  label->setBuddy(m_spreadsheet);
  m_browse = new QPushButton("B&rowse...");
  m_browse->setAutoDefault(false);
  connect(m_browse, &QPushButton::clicked, this, &Frm_Order::chooseSpreadsheet);
  connect(m_spreadsheet, &QLineEdit::textChanged, this, &Frm_Order::showFreeRow);
  row->addWidget(label);
  row->addWidget(m_spreadsheet, 1);
  row->addWidget(m_browse);
  layout->addLayout(row);
  m_freeRow = new QLabel;
  m_freeRow->setObjectName("FreeRow");
  layout->addWidget(m_freeRow);
  layout->addStretch();
  return page;
}

int Frm_Order::page() const { return m_pages->currentIndex(); }

QRadioButton* Frm_Order::typeOption(OrderFormType type) const {
  return type == OrderFormType::Order ? m_orderOption : m_summaryOption;
}

// Also called with the page already shown, just to renew the buttons. The number is clamped, so a
// step to -1 from the first page stays at 0 and a step to 4 from the last stays at 3.
void Frm_Order::showPage(int number) {
  m_pages->setCurrentIndex(std::clamp(number, kTypePage, kLinkPage));
  m_back->setEnabled(page() > kTypePage);
  m_next->setEnabled(m_typeChosen && page() < kLinkPage);
  // Finish needs only a chosen type, so later pages may be skipped; their boxes are then read as
  // they stand.
  m_finish->setEnabled(m_typeChosen);
  if (page() == kDetailsPage) {
    m_boxes[0]->setFocus();
    m_boxes[0]->selectAll();
  }
  // Read again on each visit, since another program may have changed the file and chooseType may
  // have switched the box on or off.
  if (page() == kLinkPage) showFreeRow();
}

// Typed text is not cleared when the type changes, so a box that both types use keeps its content
// under the new label.
void Frm_Order::chooseType(OrderFormType type) {
  m_type = type;
  m_typeChosen = true;
  const bool order = type == OrderFormType::Order;
  m_detailsPrompt->setText(order ? "Please fill in your customer details below."
                                 : "Please fill in your board summary details below.");
  const auto labels = printing::orderBoxLabels(type);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // An empty label means this type has no such box. Disabling matters as well as hiding:
    // orderForm and eventFilter test isEnabled, so text left in a hidden box is not collected.
    const bool shown = !labels[i].empty();
    m_labels[i]->setText(QString::fromUtf8(labels[i].data(), static_cast<int>(labels[i].size())));
    m_labels[i]->setVisible(shown);
    m_boxes[i]->setVisible(shown);
    m_boxes[i]->setEnabled(shown);
  }
  // Only an order is recorded in the spreadsheet.
  m_spreadsheet->setEnabled(order);
  m_browse->setEnabled(order);
  showPage(page());
}

// A cancelled dialog gives no answer and leaves the box alone. A new path changes the text, and
// textChanged then runs showFreeRow.
void Frm_Order::chooseSpreadsheet() {
  qt::FileDialogRequest request;
  request.title = "Order Spreadsheet";
  request.filter = "CSV Files (*.csv);;All Files (*)";
  request.defaultSuffix = "csv";
  request.initialPath =
      m_spreadsheet->text().isEmpty() ? m_shell.userFolder() : m_spreadsheet->text();
  request.confirmOverwrite = false;  // orders are added to the file, never written over it
  if (const auto answer = m_shell.prompter().saveFile(request))
    m_spreadsheet->setText(answer->path);
}

// Runs at each change of the path, so a half-typed name reads as a new file while nothing of that
// name exists. The row is only told to the user: finish passes no row number to enterOrder.
void Frm_Order::showFreeRow() {
  const QString path = m_spreadsheet->text().trimmed();
  if (path.isEmpty() || !m_spreadsheet->isEnabled()) {
    m_freeRow->clear();
    return;
  }
  if (!QFileInfo::exists(path)) {
    m_freeRow->setText("A new file: the order goes to row 1.");
    return;
  }
  const Result<std::string> text = printing::readSpreadsheet(path.toStdString());
  if (!text) {
    m_freeRow->setText(QString::fromStdString(text.error().message));
    return;
  }
  const Result<int> row = printing::firstFreeOrderRow(*text);
  m_freeRow->setText(row ? QString("The order goes to row %1.").arg(*row)
                         : QString::fromStdString(row.error().message));
}

printing::OrderForm Frm_Order::orderForm() const {
  printing::OrderForm form;
  form.type = m_type;
  for (std::size_t i = 0; i < m_boxes.size(); ++i) {
    if (m_boxes[i]->isEnabled()) form.boxes[i] = m_boxes[i]->text().toStdString();
  }
  form.shop = converter::readCompanyDetails(m_shell.settingsStore());
  form.fileName = m_fileName;
  form.printedAt = printing::printedTimeNow();
  form.applicationTitle = texts::kProgramTitle.toStdString();
  form.units = m_shell.displayUnits();
  form.shopLogo = m_printLogo->isChecked();
  form.shopCopy = m_shopCopy->isChecked();
  // The board that worked, when one is compared: its table follows the form.
  const CompareGhost& ghost = m_shell.session().compare();
  if (ghost.board) {
    form.compare = printing::ComparePage{
        boardDisplayName(m_board, m_fileName), ghost.name,
        analysis::compareTable(m_board, &*ghost.board, ghost.align, form.units)};
  }
  return form;
}

void Frm_Order::finish() {
  // finish is public, so the disabled button alone does not keep out a call made before a type is
  // chosen.
  if (!m_typeChosen) return;
  const printing::OrderForm form = orderForm();
  // A missing or unreadable logo file gives a null image here, not an error.
  const QImage logo(qt::companyLogoPath(m_shell.userFolder()));
  m_shell.SetStatus("Printing");
  const Status printed = qt::printOrderForm(m_printer, m_board, form, logo);
  m_shell.SetStatus({});
  if (!printed) {
    m_printer.abort();
    m_shell.prompter().message(QString::fromStdString(printed.error().title),
                               QString::fromStdString(printed.error().message), QMessageBox::Ok,
                               qt::Icon::Exclamation);
  }
  const QString csv = m_spreadsheet->text().trimmed();
  // The path is stored before the row is entered, so it is remembered even when enterOrder fails.
  // The result of storing it is dropped, so a failure there does not hold up the order.
  if (form.type == OrderFormType::Order && !csv.isEmpty()) {
    (void)m_shell.settingsStore().set(settings::kDesignerApplication, kWizardSection,
                                      kSpreadsheetKey, csv.toStdString());
    printing::OrderRow row;
    row.boxes = form.boxes;
    row.fileName = m_fileName;
    const QDate today = QDate::currentDate();
    // The chain must start with a chrono year: plain ints would divide, and 2024 / 3 / 5 would
    // give 134 instead of a date.
    row.date = std::chrono::year{today.year()} / today.month() / today.day();
    const Result<int> entered = printing::enterOrder(csv.toStdString(), row);
    if (!entered) {
      m_shell.prompter().message(QString::fromStdString(entered.error().title),
                                 QString::fromStdString(entered.error().message), QMessageBox::Ok,
                                 qt::Icon::Exclamation);
    }
  }
  accept();
}

bool Frm_Order::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box != nullptr && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter moves to the next box shown, after the last to the first.
      const auto at = std::find(m_boxes.begin(), m_boxes.end(), box) - m_boxes.begin();
      // Disabled boxes are passed over and the modulo wraps round: with six boxes, from box 4 and
      // with box 5 disabled, step 1 tries 5 and step 2 reaches 0. The last step comes back to the
      // starting box, so a single enabled box keeps the focus.
      for (std::size_t step = 1; step <= m_boxes.size(); ++step) {
        QLineEdit* next = m_boxes[(static_cast<std::size_t>(at) + step) % m_boxes.size()];
        if (next->isEnabled()) {
          next->setFocus(Qt::TabFocusReason);
          break;
        }
      }
      // The key is consumed, so neither the line edit nor the dialog acts on it.
      return true;
    }
  }
  // The selection waits for the event loop, because a mouse press that gives the focus places the
  // cursor afterwards and would drop it. The event itself still goes on to the box.
  if (box != nullptr && event->type() == QEvent::FocusIn) {
    // Entering a box selects its text, however it was entered.
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kor::designer
