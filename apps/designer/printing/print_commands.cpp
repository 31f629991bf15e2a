/*
 * Carries a printout from menu command to printer: a printer is made for the command, given the
 * stored settings of its printout kind, offered to the user in the print dialog and then handed to
 * the drawing code or the order wizard. The settings go on before the dialog, so what the user
 * picks there has the last word; PDF output has its paper looked at again afterwards. The
 * installed handlers hold the shell and the store by reference, so both must outlive them. Printer
 * setup runs the other way, from a dialog's printer back into the stored settings.
 */
#include "apps/designer/printing/print_commands.h"

#include <QDateTime>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>

#include "apps/common/board_printout.h"
#include "apps/common/company/frm_company.h"
#include "apps/common/print_progress.h"
#include "apps/designer/printing/frm_order.h"
#include "apps/designer/printing/frm_print_setup.h"
#include "apps/designer/printing/full_size_commands.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/program_folder.h"
#include "core/converter/company_details.h"
#include "core/designer/design_session.h"
#include "core/printing/printed_time.h"
#include "core/printing/printer_setup.h"

namespace kor::designer {
namespace {

using printing::PrintoutKind;

// Codes 1 to 11 are one above Qt's enum values, so code 1 becomes value 0 and code 4 value 3. Code
// 14 breaks that pattern and is tested by itself; 0, 12 and other codes fall back to Auto.
QPrinter::PaperSource paperSource(int code) {
  if (code == 14) return QPrinter::Cassette;
  if (code >= 1 && code <= 11) return static_cast<QPrinter::PaperSource>(code - 1);
  return QPrinter::Auto;
}

// Leaves the status line empty and the view enabled however the command ends.
class PrintingState {
 public:
  // The view can be absent, so both ends test for it. While it is disabled it takes no input,
  // although the dialogs and the progress window keep events running.
  explicit PrintingState(DesignShell& shell) : m_shell(shell) {
    if (m_shell.view() != nullptr) m_shell.view()->setEnabled(false);
  }
  ~PrintingState() {
    if (m_shell.view() != nullptr) m_shell.view()->setEnabled(true);
    m_shell.SetStatus({});
  }
  // A copy's destructor would enable the view again while the printout is still running.
  PrintingState(const PrintingState&) = delete;
  PrintingState& operator=(const PrintingState&) = delete;

 private:
  DesignShell& m_shell;
};

// Shows the print dialog for the printer (the kind's settings already on
// it); false when the user cancelled. `pages` offers a page range when above 0.
bool askPrintDialog(DesignShell& shell, QPrinter& printer, const printing::PrinterSetup& setup,
                    int pages) {
  // The dialog works directly on the caller's printer, so its choices need no copying back.
  QPrintDialog dialog(&printer, shell.widget());
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  // With 0 pages the range option stays off, as the sheet count is not known beforehand.
  if (pages > 0) {
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  // This has to follow the dialog, which is what may have changed the paper.
  keepKindPaperForPdf(printer, setup);
  return true;
}

// A job the user stopped also arrives as an error, but needs no message, so it is passed over like
// a success.
void reportFailure(DesignShell& shell, const Status& printed) {
  if (printed || printed.error().code == printing::kPrintStopped) return;
  shell.prompter().message(QString::fromStdString(printed.error().title),
                           QString::fromStdString(printed.error().message), QMessageBox::Ok,
                           qt::Icon::Exclamation);
}

}  // namespace

void printBoardOn(DesignShell& shell, settings::SettingsStore& store, PrintoutKind kind,
                  QPrinter& printer) {
  const board::BoardList::Slot* slot = shell.session().boards().current();
  if (slot == nullptr) return;
  // The printout works from its own copy of the board record.
  board::BoardRecord record = slot->record;
  // Declared after the check for a board, and undone by its destructor on each return below, a
  // cancelled dialog included.
  const PrintingState state(shell);
  const printing::PrinterSetup setup = printing::loadPrinterSetup(store, qt::printoutSection(kind));
  applyPrinterSetup(printer, setup);
  // The template's orientation goes on after the kind's settings, which would otherwise overwrite
  // it.
  qt::orientTemplatePage(printer, record, kind);

  printing::PrintRequest request;
  request.header.fileName = std::filesystem::path(slot->path).filename().string();
  request.header.units = shell.displayUnits();
  request.header.relativeMid = shell.midPointDisplay() == 1;
  request.header.spooledAt = printing::printedTimeNow();
  request.markers = shell.session().display().markers;

  // Paper, orientation and resolution must be on the printer by now, because the sheet count is
  // worked out from its width in dots and its dots per centimetre: 1200 dpi gives 1200 / 2.54,
  // about 472.
  if (setup.showDialog) {
    // The sheets a template needs on the paper now chosen.
    const int pages =
        kind == PrintoutKind::FullDetails
            ? 0
            : printing::thirdScalePageCount(printing::templateLength(kind, record),
                                            printer.logicalDpiX() / 2.54, printer.width());
    if (!askPrintDialog(shell, printer, setup, pages)) return;
    // Without a chosen range the request keeps its own first and last page.
    if (pages > 0 && printer.printRange() == QPrinter::PageRange) {
      request.firstPage = printer.fromPage();
      request.lastPage = printer.toPage();
    }
  }

  qt::PrintProgress progress(shell.widget(), "&Cancel");
  // The result of the progress step goes back to the printout, which is how a Cancel reaches it.
  const auto onPage = [&](const std::string& text) {
    shell.SetStatus(kind == PrintoutKind::FullDetails ? "Printing Data" : "Printing");
    return progress.step(text);
  };
  const Status printed = qt::printBoard(printer, record, kind, request, onPage);
  // Closed before a failure is reported, so the message does not compete with the progress window.
  progress.close();
  if (printed) return;
  // Reached for a failure and for a stop alike: the job is aborted in both cases, but
  // reportFailure speaks up just for the failure.
  printer.abort();
  reportFailure(shell, printed);
}

void openOrderWizard(DesignShell& shell, settings::SettingsStore& store, QPrinter& printer) {
  if (shell.session().boards().current() == nullptr) return;
  const printing::PrinterSetup setup = printing::loadPrinterSetup(store, printing::kOrder);
  applyPrinterSetup(printer, setup);
  if (setup.showDialog && !askPrintDialog(shell, printer, setup, 0)) return;
  // The letterhead comes from the company details: offer them once.
  if (!qt::companyDetailsEntered(store)) {
    // Either answer leads on to the wizard; No merely skips the form.
    const auto answer = shell.prompter().message(
        "Company Details",
        "You have not entered your company details, these details will be printed out on the "
        "order form or summary, would you like to enter them now?",
        QMessageBox::Yes | QMessageBox::No, qt::Icon::Question);
    if (answer == QMessageBox::Yes) {
      qt::Frm_Company form(store, shell.prompter(), userDataFolder(), shell.widget());
      form.exec();
    }
  }
  Frm_Order wizard(shell, printer, shell.widget());
  wizard.exec();
}

// Four tests must pass before the paper is touched: PDF output, a listed paper for the kind, a
// size that differs from it, and a size that is a default. With A4 in the settings, a PDF that
// comes back as Letter returns to A4, while one set to A3 stays A3 unless that is the default
// printer's paper.
bool keepKindPaperForPdf(QPrinter& printer, const printing::PrinterSetup& setup) {
  if (printer.outputFormat() != QPrinter::PdfFormat) return false;
  const printing::PaperSize* paper = printing::findPaperSize(setup.paperSize);
  if (paper == nullptr) return false;
  const QPageSize now = printer.pageLayout().pageSize();
  const QPageSize wanted(QSizeF(paper->widthMm, paper->heightMm), QPageSize::Millimeter);
  if (now.isEquivalentTo(wanted)) return false;
  // Only the dialog's own default is taken back; a size the user picked stands.
  const QPageSize printerDefault = QPrinterInfo::defaultPrinter().defaultPageSize();
  const bool isDefault = now.isEquivalentTo(QPageSize(QPageSize::Letter)) ||
                         (printerDefault.isValid() && now.isEquivalentTo(printerDefault));
  if (!isDefault) return false;
  qt::applyPageSetup(printer, setup);
  return true;
}

void applyPrinterSetup(QPrinter& printer, const printing::PrinterSetup& setup) {
  const QString name = QString::fromStdString(setup.deviceName);
  // A printer that is no longer installed is passed over and the current one kept. The name goes
  // first so that the settings below land on the printer finally used.
  if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name)) {
    printer.setPrinterName(name);
  }
  qt::applyPageSetup(printer, setup);
  printer.setPaperSource(paperSource(setup.paperSource));
  printer.setColorMode(setup.colour == printing::kColour ? QPrinter::Color : QPrinter::GrayScale);
  printer.setResolution(printing::qualityDpi(setup.quality));
}

void takePageSetup(const QPrinter& printer, printing::PrinterSetup& setup) {
  const QPageLayout layout = printer.pageLayout();
  setup.orientation =
      layout.orientation() == QPageLayout::Landscape ? printing::kLandscape : printing::kPortrait;
  const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
  // Code 0 means the size is not a listed one; the setup then keeps the paper it had.
  if (const int code = printing::paperSizeCode(mm.width(), mm.height()); code != 0) {
    setup.paperSize = code;
  }
  // A file printer has no name; the kind's own printer is kept then.
  if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
    setup.deviceName = printer.printerName().toStdString();
  }
}

void setUpTemplatePrinter(DesignShell& shell, settings::SettingsStore& store) {
  // The Templates menu's printer is the templates' printout kind: the setup
  // starts from its settings and what is chosen is kept for its printouts.
  printing::PrinterSetup setup = printing::loadPrinterSetup(store, printing::kThirdTemplate);
  // This printer just carries the settings into the dialog and the choices out; nothing is printed
  // on it.
  QPrinter printer(QPrinter::HighResolution);
  applyPrinterSetup(printer, setup);
  QPageSetupDialog dialog(&printer, shell.widget());
  dialog.setWindowTitle("Printer Setup - " + QString::fromUtf8(printing::kThirdTemplate.data(),
                                                               printing::kThirdTemplate.size()));
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog falls back to its own default for a paper it does not list;
  // the orientation chosen stands.
  const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
  (void)keepKindPaperForPdf(printer, setup);
  // keepKindPaperForPdf may have put the kind's stored orientation back together with its paper.
  printer.setPageOrientation(chosen);
  takePageSetup(printer, setup);
  if (const Status saved = printing::savePrinterSetup(store, setup); !saved) {
    shell.prompter().message(QString::fromStdString(saved.error().title),
                             QString::fromStdString(saved.error().message), QMessageBox::Ok,
                             qt::Icon::Exclamation);
  }
}

void installPrintCommands(DesignShell& shell, settings::SettingsStore& store) {
  // Each printout takes a fresh printer.
  const auto print = [&shell, &store](PrintoutKind kind) {
    QPrinter printer(QPrinter::HighResolution);
    printBoardOn(shell, store, kind, printer);
  };
  shell.setCommandHandler(CommandId::PlanTemplate, [print] { print(PrintoutKind::PlanTemplate); });
  shell.setCommandHandler(CommandId::FoilTemplate, [print] { print(PrintoutKind::FoilTemplate); });
  shell.setCommandHandler(CommandId::FullDetails, [print] { print(PrintoutKind::FullDetails); });
  shell.setCommandHandler(CommandId::OrderWizard, [&shell, &store] {
    QPrinter printer(QPrinter::HighResolution);
    openOrderWizard(shell, store, printer);
  });
  installFullSizeCommands(shell, store);
  shell.setCommandHandler(CommandId::PrinterSetup,
                          [&shell, &store] { setUpTemplatePrinter(shell, store); });
  shell.setCommandHandler(CommandId::PrintoutSetup, [&shell, &store] {
    Frm_PrintSetup form(store, shell.prompter(), shell.widget());
    form.exec();
  });
  // The shop's details, shared with the file manager and the converter; the
  // designer's dialog also chooses the logo printed on the order forms.
  shell.setCommandHandler(CommandId::CompanyDetails, [&shell, &store] {
    qt::Frm_Company form(store, shell.prompter(), userDataFolder(), shell.widget());
    form.exec();
  });
}

}  // namespace kor::designer
