/*
 * Handles the two full-size forms of the template verb: a board's tiled template and the printer
 * calibration sheet. Both share one set of options and the paper choice, after which the
 * calibration sheet is written and the function returns. The template form goes on to check its
 * part and file count, fills a print request, loads the board and writes the PDF. The tiling that
 * the writer returns is then told on the output stream, as text or as JSON.
 */
#include "tools/kor-print/full_size_command.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "apps/common/full_size_print.h"
#include "core/board/board_file.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage =
    "usage: kor-print template FILE --full-size (--plan|--foil|--sections) OUT.pdf\n"
    "                 [--paper A4|Letter|A3|Legal|roll:914] [--landscape] [--overlap 10]\n"
    "                 [--calibration 1.000,1.000] [--imperial] [--first N] [--last N] [--json]\n"
    "       kor-print template --calibration-sheet OUT.pdf [--paper A4] [--landscape]\n";

}  // namespace

// Looks at the raw words before any parsing, so the option may stand anywhere among them. Only a
// whole word counts.
bool isFullSizeTemplate(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& word) {
    return word == "--full-size" || word == "--calibration-sheet";
  });
}

int runFullSizeTemplateCommand(const std::vector<std::string>& args, std::ostream& out,
                               std::ostream& err) {
  CLI::App app{"Prints a board's full-size template, tiled over sheets, to a PDF file.",
               "kor-print template"};
  // One list takes all positional words because their number depends on the form: one for the
  // calibration sheet, two for a template. The counts are checked after parsing, once the form is
  // known.
  std::vector<std::string> files;
  bool fullSize = false, sheet = false, plan = false, foil = false, sections = false;
  bool landscape = false, imperial = false, json = false;
  std::string paperText = "A4", calibrationText = "1,1";
  // Overlap, first and last sheet are parsed straight into this request, so an option that is not
  // given keeps the request's own default.
  printing::FullSizeRequest request;
  app.add_option("FILES", files,
                 "the board file and the PDF file to write (OUT.pdf only for "
                 "the calibration sheet)")
      ->required();
  app.add_flag("--full-size", fullSize, "a full-size template");
  app.add_flag("--calibration-sheet", sheet, "the ruler sheet to calibrate a printer");
  app.add_flag("--plan", plan, "the half outline with its stations");
  app.add_flag("--foil", foil, "the deck and rocker profile with its stations");
  app.add_flag("--sections", sections, "the five rail-station sections");
  app.add_option("--paper", paperText, "A4, Letter, A3, Legal or roll:WIDTH (mm)");
  app.add_flag("--landscape", landscape, "cut sheets in landscape");
  app.add_option("--overlap", request.tiles.overlapMm, "the band neighbouring sheets share, mm")
      ->check(CLI::Range(printing::kMinOverlapMm, printing::kMaxOverlapMm));
  app.add_option("--calibration", calibrationText, "the printer's factors across and down");
  app.add_flag("--imperial", imperial, "inches in the station labels");
  app.add_flag("--json", json, "the sheets as JSON on stdout");
  app.add_option("--first", request.firstPage, "the first sheet")->check(CLI::PositiveNumber);
  app.add_option("--last", request.lastPage, "the last sheet")->check(CLI::PositiveNumber);
  if (const auto exit = parseVerb(app, args, out, err, kUsage, true)) return *exit;
  // Parsed ahead of the split because both forms need a paper; a bad one is a usage error in
  // either.
  const auto paper = printing::parseFullSizePaper(paperText, landscape);
  if (!paper) {
    err << "kor-print: " << paper.error().message << "\n";
    return kExitUsage;
  }
  // This branch returns before the calibration factors are read and before any board is loaded,
  // since the ruler sheet needs neither.
  if (sheet) {
    if (fullSize || files.size() != 1) {
      err << kUsage;
      return kExitUsage;
    }
    if (const Status written = qt::writeCalibrationPdf(files[0], *paper); !written) {
      err << "kor-print: " << files[0] << ": " << written.error().message << "\n";
      return kExitFailed;
    }
    return kExitOk;
  }
  // Exactly one part must be chosen. The flags are added as 0 or 1, so --plan with --foil gives 2
  // and no part gives 0, and both are refused. The two files are the board, then the PDF.
  if (int{plan} + int{foil} + int{sections} != 1 || files.size() != 2) {
    err << kUsage;
    return kExitUsage;
  }
  const auto calibration = printing::parseCalibration(calibrationText);
  if (!calibration) {
    err << "kor-print: " << calibration.error().message << "\n";
    return kExitUsage;
  }
  request.tiles.calibration = *calibration;
  // The check above leaves exactly one flag set, so when neither plan nor foil is chosen it must
  // be sections.
  request.kind = plan   ? printing::FullSizeKind::Plan
                 : foil ? printing::FullSizeKind::Foil
                        : printing::FullSizeKind::Sections;
  request.units = imperial ? units::DisplayUnits::Imperial : units::DisplayUnits::Metric;
  const std::filesystem::path in(files[0]), outPath(files[1]);
  auto record = loadBoardOrReport(in, err, "kor-print");
  if (!record) return kExitFailed;
  // Only the last part of the path goes into the request: "boards/a.kv5" becomes "a.kv5".
  request.fileName = in.filename().string();
  // On success the result is the tiling itself, which the report below reads, so the numbers told
  // are those of the written file.
  const auto tiling = qt::writeFullSizePdf(outPath, *record, request, *paper);
  if (!tiling) {
    err << "kor-print: " << outPath.string() << ": " << tiling.error().message << "\n";
    return kExitFailed;
  }
  // The two reports exclude each other, so with --json the output stream carries nothing but the
  // JSON object and can be parsed whole.
  if (json) {
    // The layout the file was printed with, for scripts.
    nlohmann::json layout = {{"sheets", tiling->count()},
                             {"rows", tiling->rows},
                             {"columns", tiling->columns},
                             {"overlapMm", tiling->overlap},
                             {"calibration", {tiling->calibration.x, tiling->calibration.y}}};
    out << layout.dump(2) << "\n";
  } else {
    out << "sheets needed: " << tiling->count() << " (" << tiling->rows << "\u00d7"
        << tiling->columns << ")\n";
  }
  return kExitOk;
}

}  // namespace kor::tool
