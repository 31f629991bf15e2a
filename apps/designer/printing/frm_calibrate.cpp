/*
 * Lets the user print a ruler sheet, type the measured lengths of its bars and store correction
 * factors for the printer in use. typed() turns the boxes into factors, and update() reruns it on
 * each change to show the result and enable OK. save() then writes the factors to the settings
 * under the printer's name, or removes the entry. The printer object is shared with the caller and
 * the print dialog can change it, so the name is asked for afresh each time instead of being kept.
 */
#include "apps/designer/printing/frm_calibrate.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "apps/common/full_size_print.h"
#include "apps/designer/printing/full_size_commands.h"
#include "apps/designer/printing/print_commands.h"
#include "apps/designer/shell/design_shell.h"
#include "core/printing/printer_setup.h"
#include "core/units/length_parse.h"

namespace kor::designer {
namespace {

// The position of the millimetre entry in m_bar, which must stay first in the list the constructor
// adds.
constexpr int kMillimetreBars = 0;

}  // namespace

Frm_Calibrate::Frm_Calibrate(DesignShell& shell, settings::SettingsStore& store, QPrinter& printer,
                             QWidget* parent)
    : QDialog(parent != nullptr ? parent : shell.widget()),
      m_shell(shell),
      m_store(store),
      m_printer(printer) {
  setObjectName("Frm_Calibrate");
  setWindowTitle("Calibrate Printer");
  auto* steps = new QLabel(
      "1. Print the ruler sheet at 100%, with no scaling.\n"
      "2. Measure its bars across and down the sheet between the centres of their end "
      "ticks.\n"
      "3. Type the lengths: every full-size template printed on this printer is then drawn "
      "so that it comes out true.");
  steps->setWordWrap(true);
  m_printerText = new QLabel;
  m_current = new QLabel;
  m_printSheet = new QPushButton("Print &Ruler Sheet");
  m_bar = new QComboBox;
  m_bar->addItems({"100 mm bars, lengths in mm", "10 in bars, lengths in inches"});
  m_across = new QLineEdit;
  m_across->setObjectName("Txt_Across");
  m_down = new QLineEdit;
  m_down->setObjectName("Txt_Down");
  m_factors = new QLabel;
  m_factors->setObjectName("Factors");
  m_factors->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow("Printer:", m_printerText);
  form->addRow("Now:", m_current);
  form->addRow("", m_printSheet);
  form->addRow("Measured:", m_bar);
  form->addRow("Across:", m_across);
  form->addRow("Down:", m_down);
  form->addRow("Factors:", m_factors);

  auto* buttons = new QDialogButtonBox;
  m_ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  m_reset = buttons->addButton("&No Calibration", QDialogButtonBox::ResetRole);
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(steps);
  layout->addLayout(form);
  layout->addWidget(buttons);

  connect(m_printSheet, &QPushButton::clicked, this, [this] { printSheet(); });
  connect(m_bar, &QComboBox::currentIndexChanged, this, [this] { update(); });
  connect(m_across, &QLineEdit::textChanged, this, [this] { update(); });
  connect(m_down, &QLineEdit::textChanged, this, [this] { update(); });
  connect(m_ok, &QPushButton::clicked, this, &Frm_Calibrate::accept);
  // An empty calibration makes save() remove the stored entry. The base class accept() is called
  // because this class's own one does nothing without two valid lengths.
  connect(m_reset, &QPushButton::clicked, this, [this] {
    save({});
    QDialog::accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Fills in the printer name and present factors, and leaves OK disabled until both lengths are
  // typed.
  update();
  setMinimumWidth(440);
}

// Gives the factors for the typed lengths, or nothing when a box is not a number or the core
// refuses the measurement. It stores nothing, so update() can call it on every keystroke.
std::optional<printing::PrinterCalibration> Frm_Calibrate::typed() const {
  const bool millimetres = m_bar->currentIndex() == kMillimetreBars;
  // The nominal length is in the same unit as the typed ones, so nothing is converted: with the
  // inch bars, a typed 9.95 is set against 10.0.
  const double nominal = millimetres ? printing::kCalibrationBarMm : 10.0;
  const auto across = units::ParseNumber(m_across->text().toStdString());
  const auto down = units::ParseNumber(m_down->text().toStdString());
  if (!across || !down) return std::nullopt;
  const auto calibration = printing::calibrationFromMeasured(nominal, *across, *down);
  if (!calibration) return std::nullopt;
  return *calibration;
}

// Has the name of QWidget::update(), so a plain update() inside this class refreshes these texts
// and the OK button instead of scheduling a repaint.
void Frm_Calibrate::update() {
  const std::string name = calibrationPrinterName(m_printer);
  m_printerText->setText(m_printer.outputFormat() == QPrinter::PdfFormat
                             ? QString("PDF file")
                             : QString::fromStdString(name.empty() ? "(default printer)" : name));
  // Read from the settings under the current printer's name, so after a change of printer the line
  // shows that printer's own factors.
  const printing::PrinterCalibration now = printing::loadPrinterCalibration(m_store, name);
  m_current->setText(
      now.applied() ? QString("across x%1, down x%2").arg(now.x, 0, 'f', 4).arg(now.y, 0, 'f', 4)
                    : QString("no calibration"));
  const auto calibration = typed();
  m_ok->setEnabled(calibration.has_value());
  if (calibration) {
    m_factors->setText(QString("across x%1, down x%2")
                           .arg(calibration->x, 0, 'f', 4)
                           .arg(calibration->y, 0, 'f', 4));
  } else if (m_across->text().isEmpty() || m_down->text().isEmpty()) {
    m_factors->setText("Type both lengths.");
  } else {
    m_factors->setText("The lengths are too far from the bars' length: please measure again.");
  }
}

// Uses the print setup of the full-size templates, the output the calibration is meant for.
// Cancelling the print dialog leaves without printing.
void Frm_Calibrate::printSheet() {
  const printing::PrinterSetup setup = printing::loadPrinterSetup(m_store, printing::kFullTemplate);
  if (setup.showDialog) {
    QPrintDialog dialog(&m_printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) return;
    // Comes after the dialog, since the output may have been switched to PDF there.
    keepKindPaperForPdf(m_printer, setup);
  }
  // The name is looked up after the dialog, so the sheet is given the printer actually chosen.
  const Status printed = qt::printCalibration(m_printer, calibrationPrinterName(m_printer));
  if (!printed) {
    // Aborting drops the unfinished job before the error is shown.
    m_printer.abort();
    m_shell.prompter().message(QString::fromStdString(printed.error().title),
                               QString::fromStdString(printed.error().message), QMessageBox::Ok,
                               qt::Icon::Exclamation);
  }
  // The dialog may have selected another printer, so its name and stored factors are shown again,
  // also when printing failed.
  update();
}

// A calibration that changes nothing is stored as no entry at all, so the key is removed instead
// of written. A failure is reported here and not returned, so both callers close the window
// regardless.
void Frm_Calibrate::save(const printing::PrinterCalibration& calibration) {
  const std::string name = calibrationPrinterName(m_printer);
  const Status saved = calibration.applied()
                           ? printing::savePrinterCalibration(m_store, name, calibration)
                           : m_store.remove(settings::kDesignerApplication, printing::kFullTemplate,
                                            printing::calibrationKey(name));
  if (!saved) {
    m_shell.prompter().message(QString::fromStdString(saved.error().title),
                               QString::fromStdString(saved.error().message), QMessageBox::Ok,
                               qt::Icon::Exclamation);
  }
}

void Frm_Calibrate::accept() {
  // Worked out again from the boxes, so the call has no effect while they do not give valid
  // factors, even if it does not come from the OK button.
  const auto calibration = typed();
  if (!calibration) return;
  save(*calibration);
  QDialog::accept();
}

}  // namespace kor::designer
