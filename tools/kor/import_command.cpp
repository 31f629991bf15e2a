/*
 * Converts a .brd file into a board file and tells how well the fit came out. importBrdFile yields
 * both the fitted record and a fit report; the record is written first, and the report is printed
 * only once that has succeeded. A failure in either step names the file concerned and returns the
 * failed exit code.
 */
#include "tools/kor/import_command.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/board/board_file.h"
#include "core/designer/shell_rules.h"
#include "core/interop/brd_import.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {

namespace {
constexpr const char* kImportUsage = "usage: kor import IN.brd OUT.KV5 [--json]\n";

// The fit report as stable JSON: distances in cm, volumes in litres.
nlohmann::ordered_json reportJson(const interop::BrdFitReport& report) {
  // ordered_json keeps keys in the order they are added, so the order of these statements is the
  // order in the output.
  nlohmann::ordered_json j;
  j["largestDistance"] = {{"outline", report.outline},
                          {"rocker", report.rocker},
                          {"deck", report.deck},
                          {"sections", report.sections}};
  j["sectionPositions"] = report.sectionPositions;
  j["volume"] = {{"file", report.fileVolume}, {"board", report.boardVolume}};
  // Made an array explicitly because a default json value is null; with no flexi segments the
  // output is then an empty list.
  nlohmann::ordered_json flexi = nlohmann::ordered_json::array();
  // Segment numbers are written as their keys. Each number indexes kSegmentKeys directly, so it
  // must lie within that table.
  for (const int s : report.flexiSegments) {
    flexi.push_back(std::string(designer::kSegmentKeys[static_cast<std::size_t>(s)]));
  }
  j["flexiSegments"] = flexi;
  j["wingers"] = report.wingers;
  j["notes"] = report.notes;
  return j;
}
}  // namespace

int runImportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "A .brd board file from another shaping program, fitted with our stations, flexi curves, "
      "rails and V and written as a board file; prints how closely the board follows the file.",
      "kor import"};
  std::string in, outFile;
  bool asJson = false;
  app.add_option("IN", in, "the .brd file to read")->required();
  app.add_option("OUT", outFile, "the board file to write")->required();
  app.add_flag("--json", asJson, "print the fit report as JSON");
  if (const auto exit = parseVerb(app, args, out, err, kImportUsage)) return *exit;
  // Reading and fitting finish before OUT is written, so a bad input does not reach the output
  // file.
  const auto imported = interop::importBrdFile(in);
  if (!imported) {
    err << "kor: " << in << ": " << imported.error().message << "\n";
    return kExitFailed;
  }
  if (const Status written = board::WriteBoardFile(outFile, imported->record); !written) {
    err << "kor: " << outFile << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  if (asJson) {
    out << reportJson(imported->report).dump(2) << "\n";
  } else {
    out << imported->report.text() << "\n";
  }
  return kExitOk;
}

}  // namespace kor::tool
