/*
 * Turns the command line into one filled order form and has it written as a PDF. The words are
 * parsed and checked first, then the board is loaded, then the form is filled, and the writer gets
 * board and form together. A second board, if one is named, is loaded on the way and becomes a
 * compare page inside the same form. Each failing step prints its reason and returns, so the PDF
 * writer runs only after the earlier steps succeeded.
 */
#include "tools/kor-print/order_command.h"

#include <QDateTime>
#include <QImage>
#include <filesystem>

#include "apps/common/board_printout.h"
#include "core/analysis/compare_table.h"
#include "core/board/board_file.h"
#include "core/converter/company_details.h"
#include "core/designer/compare_ghost.h"
#include "core/printing/printed_time.h"
#include "core/settings/ini_settings_store.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage =
    "usage: kor-print order FILE OUT.pdf [--summary] [--shop-copy] [--imperial]\n"
    "                       [--box TEXT]... [--compare B [--align tail|nose|widest]]\n";

}  // namespace

// Returns kExitUsage for too many boxes or a bad alignment, kExitFailed when a board cannot be
// loaded or the PDF cannot be written, and otherwise kExitOk or the code parseVerb gave.
int runOrderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"Prints a board's order form or summary to a PDF file.", "kor-print order"};
  std::string inFile, outFile;
  bool summary = false, shopCopy = false, imperial = false;
  std::vector<std::string> boxes;
  app.add_option("FILE", inFile, "the board file")->required();
  app.add_option("OUT.pdf", outFile, "the PDF file to write")->required();
  app.add_flag("--summary", summary, "a board summary rather than an order form");
  app.add_flag("--shop-copy", shopCopy, "a second, identical sheet for the shop");
  app.add_flag("--imperial", imperial, "feet and inches in the dimension box");
  app.add_option("--box", boxes, "the text of the form's next box");
  std::string compareFile, alignText = "tail";
  app.add_option("--compare", compareFile,
                 "a board to compare with: its compare table follows the form");
  app.add_option("--align", alignText,
                 "lay the boards over each other at the tail, the nose "
                 "or their widest points");
  // A value from parseVerb is an exit code that ends the run here; without one the variables above
  // hold the parsed words.
  if (const auto exit = parseVerb(app, args, out, err, kUsage)) return *exit;
  // Must stay ahead of the std::copy into form.boxes, which has no bound of its own.
  if (boxes.size() > printing::kOrderBoxCount) {
    err << "kor-print: an order form has " << printing::kOrderBoxCount << " boxes\n";
    return kExitUsage;
  }

  // Checked even when no --compare is given, so a misspelt alignment is refused before a board is
  // read.
  const auto align = analysis::alignFromName(alignText);
  if (!align) {
    err << "kor-print: --align is tail, nose or widest\n" << kUsage;
    return kExitUsage;
  }
  const std::filesystem::path in(inFile), outPath(outFile);
  auto record = loadBoardOrReport(in, err, "kor-print");
  if (!record) return kExitFailed;
  printing::OrderForm form;
  form.type = summary ? printing::OrderFormType::Summary : printing::OrderFormType::Order;
  // Boxes are filled from the first in the order given; with two --box options the third and later
  // ones keep their initial content.
  std::copy(boxes.begin(), boxes.end(), form.boxes.begin());
  form.fileName = in.filename().string();
  // The letterhead and the currency come from the shop's company details.
  const settings::IniSettingsStore store(settings::IniSettingsStore::defaultFolder());
  form.shop = converter::readCompanyDetails(store);
  form.printedAt = printing::printedTimeNow();
  form.applicationTitle = "K.O.R. Designer '98'";
  form.units = imperial ? units::DisplayUnits::Imperial : units::DisplayUnits::Metric;
  form.shopCopy = shopCopy;
  // A second board that fails to load ends the command before the PDF is written, rather than
  // printing the form without its table.
  if (!compareFile.empty()) {
    const auto compared = loadBoardOrReport(compareFile, err, "kor-print");
    if (!compared) return kExitFailed;
    const std::filesystem::path comparedPath(compareFile);
    // Reads form.units, so the units have to be set before this point.
    form.compare = printing::ComparePage{
        designer::boardDisplayName(*record, in.filename().string()),
        designer::boardDisplayName(*compared, comparedPath.filename().string()),
        analysis::compareTable(*record, &*compared, *align, form.units)};
  }
  // The summary uses the order kind's paper setup too.
  const printing::PrinterSetup setup = printing::defaultPrinterSetup(printing::kOrder);
  if (const Status written = qt::writeOrderPdf(outPath, *record, form, QImage(), setup); !written) {
    err << "kor-print: " << outPath.string() << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace kor::tool
