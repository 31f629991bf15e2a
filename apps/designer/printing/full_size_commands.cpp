/*
 * Registers the commands for full-size templates and printer calibration, and prints a template
 * with a progress window. Each command builds its own QPrinter from the stored full-template setup
 * and lends it to a modal dialog; template printing runs inside that dialog's exec, so the printer
 * outlives it. The handlers hold shell and store by reference, so both must live as long as the
 * handlers can be called.
 */
#include "apps/designer/printing/full_size_commands.h"

#include <QFile>
#include <QPrinter>

#include "apps/common/full_size_print.h"
#include "apps/common/print_progress.h"
#include "apps/designer/printing/frm_calibrate.h"
#include "apps/designer/printing/frm_full_size.h"
#include "apps/designer/printing/print_commands.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "core/designer/design_session.h"
#include "core/printing/printer_setup.h"

namespace kor::designer {

std::string calibrationPrinterName(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return {};
  return printer.printerName().toStdString();
}

// Converts device units to millimetres with each axis's own resolution: at 600 dpi a width of 4800
// gives 4800 / (600 / 25.4) = 203.2 mm.
printing::SheetArea printerArea(const QPrinter& printer) {
  return {printer.width() / (printer.logicalDpiX() / 25.4),
          printer.height() / (printer.logicalDpiY() / 25.4)};
}

void printFullSizeWithProgress(DesignShell& shell, QPrinter& printer,
                               const board::BoardRecord& board,
                               const printing::FullSizeRequest& request) {
  if (shell.view() != nullptr) shell.view()->setEnabled(false);
  qt::PrintProgress progress(shell.widget(), "&Cancel");
  const auto onPage = [&](const std::string& text) {
    shell.SetStatus("Printing");
    return progress.step(text);
  };
  const auto printed =
      qt::printFullSize(printer, board, request, onPage, [&printer] { printer.abort(); });
  progress.close();
  // Restored before the result is looked at, so success, a stop and a failure all enable the view
  // again.
  if (shell.view() != nullptr) shell.view()->setEnabled(true);
  shell.SetStatus({});
  if (printed) return;
  // A PDF printer cannot abort: the sheets it wrote are taken away instead.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    QFile::remove(printer.outputFileName());
  }
  // A stop needs no message, but it is tested only after the removal, so that a stopped PDF is
  // taken away too.
  if (printed.error().code == printing::kPrintStopped) return;
  shell.prompter().message(QString::fromStdString(printed.error().title),
                           QString::fromStdString(printed.error().message), QMessageBox::Ok,
                           qt::Icon::Exclamation);
}

void installFullSizeCommands(DesignShell& shell, settings::SettingsStore& store) {
  const auto open = [&shell, &store](printing::FullSizeKind kind) {
    const board::BoardList::Slot* slot = shell.session().boards().current();
    if (slot == nullptr) return;
    QPrinter printer(QPrinter::HighResolution);
    applyPrinterSetup(printer, printing::loadPrinterSetup(store, printing::kFullTemplate));
    Frm_FullSize form(shell, store, printer, kind);
    form.exec();
  };
  shell.setCommandHandler(CommandId::FullSizePlan, [open] { open(printing::FullSizeKind::Plan); });
  shell.setCommandHandler(CommandId::FullSizeFoil, [open] { open(printing::FullSizeKind::Foil); });
  shell.setCommandHandler(CommandId::FullSizeSections,
                          [open] { open(printing::FullSizeKind::Sections); });
  // Needs no current board, unlike the templates above, but starts from the same stored printer
  // setup as they do.
  shell.setCommandHandler(CommandId::CalibratePrinter, [&shell, &store] {
    QPrinter printer(QPrinter::HighResolution);
    applyPrinterSetup(printer, printing::loadPrinterSetup(store, printing::kFullTemplate));
    Frm_Calibrate form(shell, store, printer);
    form.exec();
  });
}

}  // namespace kor::designer
