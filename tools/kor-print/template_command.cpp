/*
 * Prints one of three kinds of board printout to a PDF, or hands the whole command over to the
 * full-size form. For its own form it parses the words, settles on a single kind, loads the board
 * and completes the print request. The kind then decides both the paper setup and what the PDF
 * writer draws, so the two stay matched.
 */
#include "tools/kor-print/template_command.h"

#include <QDateTime>
#include <filesystem>

#include "apps/common/board_printout.h"
#include "core/board/board_file.h"
#include "core/printing/printed_time.h"
#include "tools/kor-print/full_size_command.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage =
    "usage: kor-print template FILE (--plan|--foil|--details) OUT.pdf [--imperial]\n"
    "                          [--first N] [--last N]\n";

}  // namespace

int runTemplateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Decided on the raw words before any parsing, since the parser below does not define options
  // such as --paper or --overlap.
  if (isFullSizeTemplate(args)) return runFullSizeTemplateCommand(args, out, err);
  CLI::App app{"Prints a board's 1/3-scale template or full data to a PDF file.",
               "kor-print template"};
  std::string inFile, outFile;
  bool plan = false, foil = false, details = false, imperial = false;
  printing::PrintRequest request;
  app.add_option("FILE", inFile, "the board file")->required();
  app.add_option("OUT.pdf", outFile, "the PDF file to write")->required();
  app.add_flag("--plan", plan, "the 1/3-scale plan shape template");
  app.add_flag("--foil", foil, "the 1/3-scale deck and rocker template");
  app.add_flag("--details", details, "the full data printout");
  app.add_flag("--imperial", imperial, "inches in the data and the header's stations");
  // Sheets count from 1, so 0 is refused. Without the option the request keeps its own default.
  app.add_option("--first", request.firstPage, "the first template sheet")
      ->check(CLI::PositiveNumber);
  app.add_option("--last", request.lastPage, "the last template sheet")->check(CLI::PositiveNumber);
  if (const auto exit = parseVerb(app, args, out, err, kUsage)) return *exit;
  // Each flag counts as 0 or 1. No flag gives 0 and "--plan --foil" gives 2, and both are refused.
  if (int{plan} + int{foil} + int{details} != 1) {
    err << kUsage;
    return kExitUsage;
  }
  // Exactly one flag is set here, so neither plan nor foil means --details.
  const auto kind = plan   ? printing::PrintoutKind::PlanTemplate
                    : foil ? printing::PrintoutKind::FoilTemplate
                           : printing::PrintoutKind::FullDetails;

  const std::filesystem::path in(inFile), outPath(outFile);
  auto record = loadBoardOrReport(in, err, "kor-print");
  if (!record) return kExitFailed;
  // Only the name goes into the header, without its folder: "boards/a.kv5" gives "a.kv5".
  request.header.fileName = in.filename().string();
  request.header.units = imperial ? units::DisplayUnits::Imperial : units::DisplayUnits::Metric;
  request.header.spooledAt = printing::printedTimeNow();
  const printing::PrinterSetup setup = printing::defaultPrinterSetup(qt::printoutSection(kind));
  if (const Status written = qt::writeBoardPdf(outPath, *record, kind, request, setup); !written) {
    err << "kor-print: " << outPath.string() << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace kor::tool
