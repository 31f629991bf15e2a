#include "tools/kor/export_command.h"

#include <filesystem>

#include "core/board/board_file.h"
#include "core/interop/brd_export.h"
#include "core/view3d/sample_board.h"
#include "core/view3d/vrml_file.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"
#include "tools/kor/shape_warnings.h"

namespace kor::tool {

namespace {
constexpr const char* kExportUsage =
    "usage: kor export FILE --vrml OUT.wrl [--detail 1|3|5]\n"
    "       kor export FILE --brd OUT.brd\n";

// Writes the .brd file and prints what reading it back gave.
int exportBrd(const board::BoardRecord& record, const std::string& file, std::ostream& out,
              std::ostream& err) {
  const auto check = interop::exportBrdFile(record, file);
  if (!check) {
    err << "kor: " << file << ": " << check.error().message << "\n";
    return kExitFailed;
  }
  out << check->line() << "\n";
  return kExitOk;
}
}  // namespace

int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "A board in another program's format: a VRML 2.0 world (the designer's File > Export "
      "VRML 2.0) or a .brd board file for cutting services and other shaping programs.",
      "kor export"};
  std::string file, vrmlFile, brdFile, detailText = "1";
  app.add_option("FILE", file, "the board file")->required();
  auto* vrml = app.add_option("--vrml", vrmlFile, "the VRML file to write");
  auto* brd = app.add_option("--brd", brdFile, "the .brd file to write (read back and checked)");
  vrml->excludes(brd);
  app.add_option("--detail", detailText, "station spacing: 1 (the designer's default), 3 or 5");
  if (const auto exit = parseVerb(app, args, out, err, kExportUsage)) return *exit;
  if (vrmlFile.empty() && brdFile.empty()) {
    err << kExportUsage;
    return kExitUsage;
  }
  if (detailText != "1" && detailText != "3" && detailText != "5") {
    err << "kor: the detail level is 1, 3 or 5\n" << kExportUsage;
    return kExitUsage;
  }
  const auto record = board::LoadBoardFile(file);
  if (!record) {
    err << "kor: " << file << ": " << record.error().message << "\n";
    return kExitFailed;
  }
  if (!brdFile.empty()) {
    reportShapeWarnings(err, file, shapelib::BoardShape(*record));
    return exportBrd(*record, brdFile, out, err);
  }
  const auto tables = view3d::SampleBoard3D(*record, detailText[0] - '0');
  if (!tables) {
    err << "kor: " << file << ": " << tables.error().message << "\n";
    return kExitFailed;
  }
  const std::filesystem::path path(vrmlFile);
  const Status written = view3d::writeVrmlFile(path, *tables, board::designerName(*record));
  if (!written) {
    err << "kor: " << path.string() << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  out << "Wrote " << path.string() << ": " << tables->xs.size() << " stations, 9 shapes\n";
  return kExitOk;
}

}  // namespace kor::tool
