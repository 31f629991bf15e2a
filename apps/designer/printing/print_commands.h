#pragma once
// The Templates menu's printing commands: "PlanTemplate" and "FoilTemplate"
// (the 1/3-scale templates), "OrderWizard" (the order form or summary, after
// the company details are offered), "FullDetails" (the full data printout),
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
enum class PrintoutKind;
}  // namespace kor::printing

namespace kor::designer {

class DesignShell;

// Installs the handlers on the shell, once, while it is built; the store is
// the designer's settings, where each printout kind keeps its section.
void installPrintCommands(DesignShell& shell, settings::SettingsStore& store);

// Puts a printout kind's settings on a printer: the named printer when it is
// installed, then paper size, orientation, paper bin, colour and the
// resolution of the print quality, whether or not a printer was named.
void applyPrinterSetup(QPrinter& printer, const printing::PrinterSetup& setup);
// What a page-setup dialog chose on the printer, back into the kind's
// settings: orientation, paper size (a listed one) and, for a real printer,
// its name.
void takePageSetup(const QPrinter& printer, printing::PrinterSetup& setup);
// Templates > Printer Setup: the page setup of the templates' printout kind,
// saved when accepted.
void setUpTemplatePrinter(DesignShell& shell, settings::SettingsStore& store);

// Prints the current board's printout on the printer: the kind's settings
// first, then the print dialog when the kind asks for it, then the sheets.
void printBoardOn(DesignShell& shell, settings::SettingsStore& store, printing::PrintoutKind kind,
                  QPrinter& printer);

// The order/summary command on the printer: the "Order/Summary" settings and
// print dialog, the offer to enter the company details when they never
// were, then the wizard.
void openOrderWizard(DesignShell& shell, settings::SettingsStore& store, QPrinter& printer);

// Qt's print dialog on Linux puts its default paper (Letter) on a printer
// switched to PDF output, whatever the printer carried. After the dialog,
// a PDF printer that came back with that default takes the kind's paper and
// orientation again; true when it did.
bool keepKindPaperForPdf(QPrinter& printer, const printing::PrinterSetup& setup);

}  // namespace kor::designer
