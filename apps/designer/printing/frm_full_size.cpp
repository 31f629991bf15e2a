/*
 * Lets the user set paper, overlap and sheet range for one full-size template of the current
 * board, then previews or prints it. The constructor copies the board's record, and the dialog
 * works on that copy from then on. A change of paper or overlap goes through refresh, which reads
 * the printer and its stored calibration again, counts the sheets and sets the range boxes and
 * buttons. Preview and printing both take request(), which reads the boxes at the moment it is
 * called.
 */
#include "apps/designer/printing/frm_full_size.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <filesystem>

#include "apps/common/full_size_print.h"
#include "apps/designer/printing/full_size_commands.h"
#include "apps/designer/printing/print_commands.h"
#include "apps/designer/shell/design_shell.h"
#include "core/designer/design_session.h"
#include "core/printing/printer_setup.h"

namespace kor::designer {

namespace {

QString kindTitle(printing::FullSizeKind kind) {
  switch (kind) {
    case printing::FullSizeKind::Plan:
      return "Full Size Plan";
    case printing::FullSizeKind::Foil:
      return "Full Size Foil";
    case printing::FullSizeKind::Sections:
      return "Full Size Sections";
  }
  return {};
}

}  // namespace

// The signals are connected only after the widgets exist and the overlap has its default, so
// refresh cannot run on a half-built dialog.
Frm_FullSize::Frm_FullSize(DesignShell& shell, settings::SettingsStore& store, QPrinter& printer,
                           printing::FullSizeKind kind, QWidget* parent)
    : QDialog(parent != nullptr ? parent : shell.widget()),
      m_shell(shell),
      m_store(store),
      m_printer(printer),
      m_kind(kind) {
  setObjectName("Frm_FullSize");
  setWindowTitle(kindTitle(kind));
  if (const auto* slot = shell.session().boards().current()) {
    m_board = slot->record;
    m_fileName = std::filesystem::path(slot->path).filename().string();
  }
  m_printerText = new QLabel;
  m_paperText = new QLabel;
  m_calibrationText = new QLabel;
  m_calibrationText->setWordWrap(true);
  m_sheets = new QLabel;
  m_sheets->setObjectName("SheetsNeeded");
  QFont bold = m_sheets->font();
  bold.setBold(true);
  m_sheets->setFont(bold);
  m_overlap = new QDoubleSpinBox;
  m_overlap->setRange(printing::kMinOverlapMm, printing::kMaxOverlapMm);
  m_overlap->setDecimals(1);
  m_overlap->setSuffix(" mm");
  m_overlap->setValue(printing::kDefaultOverlapMm);
  m_from = new QSpinBox;
  m_to = new QSpinBox;
  auto* pageSetup = new QPushButton("Page &Setup...");
  auto* range = new QHBoxLayout;
  range->addWidget(m_from);
  range->addWidget(new QLabel("to"));
  range->addWidget(m_to);
  range->addStretch();
  auto* paperRow = new QHBoxLayout;
  paperRow->addWidget(m_paperText, 1);
  paperRow->addWidget(pageSetup);

  auto* form = new QFormLayout;
  form->addRow("Printer:", m_printerText);
  form->addRow("Paper:", paperRow);
  form->addRow("Overlap:", m_overlap);
  form->addRow("Calibration:", m_calibrationText);
  form->addRow("Sheets needed:", m_sheets);
  form->addRow("Print sheets:", range);

  auto* buttons = new QDialogButtonBox;
  m_preview = buttons->addButton("Pre&view...", QDialogButtonBox::ActionRole);
  m_print = buttons->addButton("&Print", QDialogButtonBox::AcceptRole);
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  connect(pageSetup, &QPushButton::clicked, this, [this] {
    QPageSetupDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted) refresh();
  });
  connect(m_overlap, &QDoubleSpinBox::valueChanged, this, [this] { refresh(); });
  connect(m_preview, &QPushButton::clicked, this, [this] { preview(); });
  // The button box's accepted signal is not connected, so Print closes the dialog only where
  // print() calls accept().
  connect(m_print, &QPushButton::clicked, this, [this] { print(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  refresh();
  // A fresh spin box holds 0 with a maximum of 99, so the first refresh does not take it as "all
  // sheets" and leaves it at 1; it is moved to the last sheet here.
  m_to->setValue(m_to->maximum());
  setMinimumWidth(460);
}

printing::FullSizeRequest Frm_FullSize::request() const {
  printing::FullSizeRequest request;
  request.kind = m_kind;
  request.fileName = m_fileName;
  request.units = m_shell.displayUnits();
  request.tiles.overlapMm = m_overlap->value();
  request.tiles.calibration = m_calibration;
  request.firstPage = m_from->value();
  request.lastPage = m_to->value();
  return request;
}

void Frm_FullSize::refresh() {
  const std::string name = calibrationPrinterName(m_printer);
  m_printerText->setText(m_printer.outputFormat() == QPrinter::PdfFormat
                             ? QString("PDF file %1").arg(m_printer.outputFileName()).trimmed()
                             : QString::fromStdString(name.empty() ? "(default printer)" : name));
  const QPageLayout page = m_printer.pageLayout();
  m_paperText->setText(QString("%1, %2").arg(
      page.pageSize().name(),
      page.orientation() == QPageLayout::Landscape ? "landscape" : "portrait"));
  // Loaded before request() is called below, because the request carries m_calibration into the
  // sheet count.
  m_calibration = printing::loadPrinterCalibration(m_store, name);
  m_calibrationText->setText(QString::fromStdString(printing::calibrationNote(m_calibration)));
  // Must be read before setRange changes the maximum. With 12 sheets and 12 in the box, an overlap
  // that needs 15 moves the box to 15; with 8 in the box it stays at 8, and a drop to 6 sheets
  // clamps it to 6.
  const bool wasAll = m_to->value() == m_to->maximum();
  auto request = this->request();
  const auto tiling = printing::fullSizeTiling(m_board, request, printerArea(m_printer));
  m_count = tiling ? tiling->count() : 0;
  m_sheets->setText(tiling ? QString::fromUtf8("%1 (%2 \u00d7 %3)")
                                 .arg(m_count)
                                 .arg(tiling->rows)
                                 .arg(tiling->columns)
                           : QString::fromStdString(tiling.error().message));
  // The lower limit of 1 keeps the range valid when no tiling was found; m_count itself stays 0
  // and disables both buttons below.
  m_from->setRange(1, std::max(1, m_count));
  m_to->setRange(1, std::max(1, m_count));
  if (wasAll) m_to->setValue(m_to->maximum());
  m_print->setEnabled(m_count > 0);
  m_preview->setEnabled(m_count > 0);
}

void Frm_FullSize::preview() {
  QPrintPreviewDialog dialog(&m_printer, this);
  dialog.setWindowTitle(windowTitle() + " - Preview");
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
    // A sheet the preview could not draw stays blank there; Print says why.
    static_cast<void>(qt::printFullSize(*printer, m_board, request()));
  });
  dialog.exec();
  // The preview window can change the paper or orientation of this same printer, so the sheets are
  // counted again once it closes.
  refresh();
}

void Frm_FullSize::print() {
  const printing::PrinterSetup setup = printing::loadPrinterSetup(m_store, printing::kFullTemplate);
  if (setup.showDialog) {
    QPrintDialog dialog(&m_printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max(1, m_count));
    dialog.setFromTo(m_from->value(), m_to->value());
    if (dialog.exec() != QDialog::Accepted) return;
    keepKindPaperForPdf(m_printer, setup);
    // The print dialog may have picked another printer or paper, so the count and limits are
    // renewed first. refresh can also push the last-sheet box to a new maximum, so the range from
    // the dialog is written after it.
    refresh();
    if (m_printer.printRange() == QPrinter::PageRange) {
      m_from->setValue(m_printer.fromPage());
      m_to->setValue(m_printer.toPage());
    }
  }
  // The new paper may give no tiling; then this dialog stays open and shows the error in place of
  // the count.
  if (m_count <= 0) return;
  // Closes the dialog before printing starts. It is only hidden, so request() can still read its
  // boxes on the next line.
  accept();
  printFullSizeWithProgress(m_shell, m_printer, m_board, request());
}

}  // namespace kor::designer
