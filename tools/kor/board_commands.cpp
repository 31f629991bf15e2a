/*
 * Prints one board as a readable page or as JSON, or writes it back in the current file layout.
 * Both verbs take the same path: parse the words, load the record, then act on it, and the first
 * step that fails decides the exit code. The loader prints its own message, so diff, draw and
 * export use it too and just return after a failure.
 */
#include "tools/kor/board_commands.h"

#include <filesystem>

#include "core/board/board_file.h"
#include "core/board/board_json.h"
#include "tools/kor/board_summary.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kInfoUsage = "usage: kor info FILE [--json]\n";
constexpr const char* kConvertUsage = "usage: kor convert IN OUT\n";

void reportError(std::ostream& err, const std::filesystem::path& path, const Error& error) {
  err << "kor: " << path.string() << ": " << error.message << "\n";
}

}  // namespace

// The default program name is "kor"; a caller that serves another tool passes its own, so the
// message names the program the user typed.
std::optional<board::BoardRecord> loadBoardOrReport(const std::filesystem::path& file,
                                                    std::ostream& err, std::string_view program) {
  auto record = board::LoadBoardFile(file);
  if (!record) {
    err << program << ": " << file.string() << ": " << record.error().message << "\n";
    return std::nullopt;
  }
  return std::move(*record);
}

int runInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"Shows a board file of either version, as the designer loads it.", "kor info"};
  std::string file;
  bool json = false;
  app.add_option("FILE", file, "the board file")->required();
  app.add_flag("--json", json, "print the whole record as JSON, keyed by its field names");
  if (const auto exit = parseVerb(app, args, out, err, kInfoUsage)) return *exit;
  const std::filesystem::path path(file);
  const auto record = loadBoardOrReport(path, err);
  if (!record) return kExitFailed;
  out << (json ? board::boardToJson(*record) : boardSummary(*record));
  return kExitOk;
}

int runConvertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "Reads a board file of either version and writes it in the current 1919-byte "
      "layout.",
      "kor convert"};
  std::string inFile, outFile;
  app.add_option("IN", inFile, "the board file to read")->required();
  app.add_option("OUT", outFile, "the board file to write")->required();
  if (const auto exit = parseVerb(app, args, out, err, kConvertUsage)) return *exit;
  const std::filesystem::path in(inFile);
  const std::filesystem::path outPath(outFile);
  const auto record = loadBoardOrReport(in, err);
  if (!record) return kExitFailed;
  // The record is complete in memory before OUT is written, so an IN that cannot be loaded leaves
  // OUT untouched. A failure here is reported under the output path, not the input's.
  const Status written = board::WriteBoardFile(outPath, *record);
  if (!written) {
    reportError(err, outPath, written.error());
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace kor::tool
