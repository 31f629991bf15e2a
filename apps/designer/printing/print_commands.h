#pragma once
// The Templates menu's printing commands: "PlanTemplate" and "FoilTemplate"
// (the 1/3-scale templates), "FullDetails" (the full data printout),
// "PrinterSetup" (the system's page setup), "PrintoutSetup" (the printout
// setup form); and the Change menu's "CompanyDetails" (the shop's details
// and logo). Each printout takes a fresh printer with its kind's settings
// applied before the print dialog, so the user's choices there stand.

class QPrinter;

namespace kor::settings {
class SettingsStore;
}
namespace kor::printing {
struct PrinterSetup;
}

namespace kor::designer {

class DesignShell;

// Installs the handlers on the shell, once, while it is built; the store is
// the designer's settings, where each printout kind keeps its section.
void installPrintCommands(DesignShell& shell, settings::SettingsStore& store);

// Puts a printout kind's settings on a printer: the named printer when it is
// installed, then paper size, orientation, paper bin and colour, whether or
// not a printer was named.
void applyPrinterSetup(QPrinter& printer, const printing::PrinterSetup& setup);

}  // namespace kor::designer
