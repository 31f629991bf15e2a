#pragma once
// The Templates menu's full-size commands: "FullSizePlan", "FullSizeFoil"
// and "FullSizeSections" open the full-size template dialog for the current
// board on a printer with the "Full Size Templates" settings; "CalibratePrinter"
// opens the calibration dialog for that printer.

#include <QString>
#include <functional>

#include "core/printing/full_size_printout.h"

class QPrinter;
class QWidget;

namespace kor::settings {
class SettingsStore;
}

namespace kor::designer {

class DesignShell;

void installFullSizeCommands(DesignShell& shell, settings::SettingsStore& store);

// The name the calibration of the printer is kept under: its own name, or
// empty for a PDF file or the unnamed default printer.
std::string calibrationPrinterName(const QPrinter& printer);

// The printable area of the printer's sheets, mm.
printing::SheetArea printerArea(const QPrinter& printer);

// Prints the template on the printer, sheet by sheet, with a progress
// window whose Cancel stops the job between sheets. Reports a failure in
// the system's words; a stop prints nothing.
void printFullSizeWithProgress(DesignShell& shell, QPrinter& printer,
                               const board::BoardRecord& board,
                               const printing::FullSizeRequest& request);

}  // namespace kor::designer
