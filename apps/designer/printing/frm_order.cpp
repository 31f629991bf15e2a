#include "apps/designer/printing/frm_order.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QEvent>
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

#include "apps/common/board_printout.h"
#include "apps/common/company/company_logo.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/designer_texts.h"
#include "core/designer/design_session.h"
#include "core/printing/printed_time.h"

namespace kor::designer {
namespace {

using printing::OrderFormType;

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* wrapped(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

}  // namespace

Frm_Order::Frm_Order(DesignShell& shell, QPrinter& printer, QWidget* parent)
    : QDialog(parent),
      m_shell(shell),
      m_printer(printer),
      m_flow(shell.session(), shell.settingsStore()) {
  setObjectName("Frm_Order");
  setWindowTitle(qs(kOrderWizardTitle));

  m_pages = new QStackedWidget;
  m_pages->addWidget(buildTypePage());
  m_pages->addWidget(buildDetailsPage());
  m_pages->addWidget(buildOptionsPage());
  m_pages->addWidget(buildLinkPage());

  m_back = new QPushButton("<&Back");
  m_next = new QPushButton("&Next>");
  m_finish = new QPushButton("&Finish");
  m_cancel = new QPushButton("&Cancel");
  for (QPushButton* button : {m_back, m_next, m_finish, m_cancel}) button->setAutoDefault(false);
  connect(m_back, &QPushButton::clicked, this, [this] {
    m_flow.back();
    showPage();
  });
  connect(m_next, &QPushButton::clicked, this, [this] {
    m_flow.next();
    showPage();
  });
  connect(m_finish, &QPushButton::clicked, this, &Frm_Order::finish);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {m_back, m_next, m_finish, m_cancel}) buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages, 1);
  layout->addLayout(buttons);
  showPage();
}

QWidget* Frm_Order::buildTypePage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(wrapped(qs(kOrderTypeQuestion)));
  m_orderOption = new QRadioButton("&Order Form");
  m_summaryOption = new QRadioButton("&Summary");
  auto* group = new QButtonGroup(page);
  group->addButton(m_orderOption);
  group->addButton(m_summaryOption);
  // Each option acts when it becomes selected, by a click, the keyboard or
  // an assistive tool.
  connect(m_orderOption, &QRadioButton::toggled, this, [this](bool on) {
    if (on) chooseType(OrderFormType::Order);
  });
  connect(m_summaryOption, &QRadioButton::toggled, this, [this](bool on) {
    if (on) chooseType(OrderFormType::Summary);
  });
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
    connect(m_boxes[index], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { m_flow.setBox(i, text.toStdString()); });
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
  layout->addWidget(wrapped(qs(kOrderOptionsPrompt)));
  m_printLogo = new QCheckBox("Print Company &Logo");
  m_shopCopy = new QCheckBox("Print Shop &Copy");
  connect(m_printLogo, &QCheckBox::toggled, this, [this](bool on) { m_flow.setPrintLogo(on); });
  connect(m_shopCopy, &QCheckBox::toggled, this, [this](bool on) { m_flow.setShopCopy(on); });
  layout->addWidget(m_printLogo);
  layout->addWidget(m_shopCopy);
  layout->addStretch();
  return page;
}

QWidget* Frm_Order::buildLinkPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(wrapped(qs(kSpreadsheetInstructions)));
  auto* row = new QHBoxLayout;
  auto* label = new QLabel("Spreadsheet &file:");
  m_spreadsheet = new QLineEdit;
  m_spreadsheet->setObjectName("Spreadsheet");
  m_spreadsheet->setText(QString::fromStdString(m_flow.spreadsheet()));
  label->setBuddy(m_spreadsheet);
  m_browse = new QPushButton("B&rowse...");
  m_browse->setAutoDefault(false);
  connect(m_browse, &QPushButton::clicked, this, &Frm_Order::chooseSpreadsheet);
  connect(m_spreadsheet, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_flow.setSpreadsheet(text.toStdString());
    showFreeRow();
  });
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

void Frm_Order::showPage() {
  m_pages->setCurrentIndex(static_cast<int>(m_flow.page()));
  m_back->setEnabled(m_flow.backEnabled());
  m_next->setEnabled(m_flow.nextEnabled());
  m_finish->setEnabled(m_flow.finishEnabled());
  if (m_flow.page() == OrderPage::Details) {
    m_boxes[0]->setFocus();
    m_boxes[0]->selectAll();
  }
  if (m_flow.page() == OrderPage::Link) showFreeRow();
}

void Frm_Order::chooseType(OrderFormType type) {
  m_flow.chooseType(type);
  m_detailsPrompt->setText(qs(m_flow.detailsPrompt()));
  const auto labels = m_flow.boxLabels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const bool shown = m_flow.boxShown(static_cast<int>(i));
    m_labels[i]->setText(qs(labels[i]));
    m_labels[i]->setVisible(shown);
    m_boxes[i]->setVisible(shown);
    m_boxes[i]->setEnabled(shown);
  }
  m_spreadsheet->setEnabled(m_flow.spreadsheetEnabled());
  m_browse->setEnabled(m_flow.spreadsheetEnabled());
  showPage();
}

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

void Frm_Order::showFreeRow() { m_freeRow->setText(QString::fromStdString(m_flow.freeRowText())); }

printing::OrderForm Frm_Order::orderForm() const {
  return m_flow.orderForm(texts::kProgramTitle.toStdString(), printing::printedTimeNow());
}

void Frm_Order::warn(const Error& error) {
  m_shell.prompter().message(QString::fromStdString(error.title),
                             QString::fromStdString(error.message), QMessageBox::Ok,
                             qt::Icon::Exclamation);
}

void Frm_Order::finish() {
  if (!m_flow.finishEnabled()) return;
  const printing::OrderForm form = orderForm();
  board::BoardRecord board = m_flow.board();
  const QImage logo(qt::companyLogoPath(m_shell.userFolder()));
  m_shell.SetStatus("Printing");
  const Status printed = qt::printOrderForm(m_printer, board, form, logo);
  m_shell.SetStatus({});
  if (!printed) {
    m_printer.abort();
    warn(printed.error());
  }
  const QDate today = QDate::currentDate();
  const auto entered =
      m_flow.enterOrder(std::chrono::year{today.year()} / today.month() / today.day());
  if (entered && !*entered) warn(entered->error());
  accept();
}

bool Frm_Order::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box != nullptr && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      const auto at = std::find(m_boxes.begin(), m_boxes.end(), box) - m_boxes.begin();
      m_boxes[static_cast<std::size_t>(m_flow.nextBox(static_cast<int>(at)))]->setFocus(
          Qt::TabFocusReason);
      return true;
    }
  }
  if (box != nullptr && event->type() == QEvent::FocusIn) {
    // Entering a box selects its text, however it was entered.
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kor::designer
