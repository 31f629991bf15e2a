#include "apps/designer/printing/print_commands.h"

#include <QApplication>
#include <QDateTime>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <filesystem>

#include "apps/common/board_printout.h"
#include "apps/common/company/frm_company.h"
#include "apps/designer/printing/frm_print_setup.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/program_folder.h"
#include "core/designer/design_session.h"
#include "core/printing/printer_setup.h"

namespace kor::designer {
namespace {

using printing::PrintoutKind;

QPrinter::PaperSource paperSource(int code) {
  if (code == 14) return QPrinter::Cassette;
  if (code >= 1 && code <= 11) return static_cast<QPrinter::PaperSource>(code - 1);
  return QPrinter::Auto;
}

// Leaves the status line empty and the view enabled however the command ends.
class PrintingState {
 public:
  explicit PrintingState(DesignShell& shell) : m_shell(shell) {
    if (m_shell.view() != nullptr) m_shell.view()->setEnabled(false);
  }
  ~PrintingState() {
    if (m_shell.view() != nullptr) m_shell.view()->setEnabled(true);
    m_shell.SetStatus({});
  }
  PrintingState(const PrintingState&) = delete;
  PrintingState& operator=(const PrintingState&) = delete;

 private:
  DesignShell& m_shell;
};

void printBoard(DesignShell& shell, settings::SettingsStore& store, PrintoutKind kind) {
  const board::BoardList::Slot* slot = shell.session().boards().current();
  if (slot == nullptr) return;
  board::BoardRecord record = slot->record;
  const PrintingState state(shell);
  const printing::PrinterSetup setup = printing::loadPrinterSetup(store, qt::printoutSection(kind));
  QPrinter printer(QPrinter::HighResolution);
  applyPrinterSetup(printer, setup);

  printing::PrintRequest request;
  request.header.fileName = std::filesystem::path(slot->path).filename().string();
  request.header.units = static_cast<units::DisplayUnits>(shell.displayUnits());
  request.header.relativeMid = shell.midPointDisplay() == 1;
  request.header.spooledAt =
      QDateTime::currentDateTime().toString("hh:mm:ss dd/MM/yyyy").toStdString();
  request.markers = shell.session().display().markers;

  if (setup.showDialog) {
    QPrintDialog dialog(&printer, shell.widget());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (kind != PrintoutKind::FullDetails) {
      // The sheets the template needs on the paper now chosen.
      const int pages = printing::thirdScalePageCount(
          printing::templateLength(kind, record), printer.logicalDpiX() / 2.54, printer.width());
      dialog.setMinMax(1, pages);
      dialog.setFromTo(1, pages);
      dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    if (dialog.exec() != QDialog::Accepted) return;
    if (printer.printRange() == QPrinter::PageRange) {
      request.firstPage = printer.fromPage();
      request.lastPage = printer.toPage();
    }
  }

  QProgressDialog progress(shell.widget());
  progress.setWindowTitle("Printing");
  progress.setLabelText("Printing:");
  progress.setCancelButtonText("&Cancel");
  progress.setRange(0, 0);
  progress.setMinimumDuration(0);
  progress.setWindowModality(Qt::WindowModal);
  progress.show();
  const auto onPage = [&](const std::string& text) {
    progress.setLabelText(QString::fromStdString(text));
    shell.SetStatus(kind == PrintoutKind::FullDetails ? "Printing Data" : "Printing");
    QApplication::processEvents();
    return !progress.wasCanceled();
  };
  const Status printed = qt::printBoard(printer, record, kind, request, onPage);
  progress.close();
  if (printed) return;
  printer.abort();
  if (printed.error().code == printing::kPrintStopped) return;
  shell.prompter().message(QString::fromStdString(printed.error().title),
                           QString::fromStdString(printed.error().message), QMessageBox::Ok,
                           qt::Icon::Exclamation);
}

}  // namespace

void applyPrinterSetup(QPrinter& printer, const printing::PrinterSetup& setup) {
  const QString name = QString::fromStdString(setup.deviceName);
  if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name)) {
    printer.setPrinterName(name);
  }
  qt::applyPageSetup(printer, setup);
  printer.setPaperSource(paperSource(setup.paperSource));
  printer.setColorMode(setup.colour == printing::kColour ? QPrinter::Color : QPrinter::GrayScale);
}

void installPrintCommands(DesignShell& shell, settings::SettingsStore& store) {
  shell.setCommandHandler(
      "PlanTemplate", [&shell, &store] { printBoard(shell, store, PrintoutKind::PlanTemplate); });
  shell.setCommandHandler(
      "FoilTemplate", [&shell, &store] { printBoard(shell, store, PrintoutKind::FoilTemplate); });
  shell.setCommandHandler(
      "FullDetails", [&shell, &store] { printBoard(shell, store, PrintoutKind::FullDetails); });
  shell.setCommandHandler("PrinterSetup", [&shell] {
    QPrinter printer;
    QPageSetupDialog dialog(&printer, shell.widget());
    dialog.exec();
  });
  shell.setCommandHandler("PrintoutSetup", [&shell, &store] {
    Frm_PrintSetup form(store, shell.prompter(), shell.widget());
    form.exec();
  });
  // The shop's details, shared with the file manager and the converter; the
  // designer's dialog also chooses the logo printed on the order forms.
  shell.setCommandHandler("CompanyDetails", [&shell, &store] {
    qt::Frm_Company form(store, shell.prompter(), userDataFolder(), shell.widget());
    form.exec();
  });
}

}  // namespace kor::designer
