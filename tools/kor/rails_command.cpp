/*
 * Runs the four rail library verbs by parsing the words into local variables and handing them to
 * one helper per verb. The changing verbs share one path: the library is loaded whole into memory,
 * changed there and written back by saveLibrary as the last step, so a refusal on the way leaves
 * the file as it was. Listing stops after the load. Problems go to the error stream, and the
 * helpers return the exit code that the command passes on.
 */
#include "tools/kor/rails_command.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/board/board_file.h"
#include "core/board/board_json.h"
#include "core/rails/rail_library_file.h"
#include "core/rails/rail_sections.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

namespace fs = std::filesystem;
using rails::RailChange;
using rails::RailLibrary;

constexpr const char* kUsage =
    "usage: kor rails list LIB [--json]\n"
    "       kor rails add LIB --from BOARD --section N [--name NAME] [--replace]\n"
    "       kor rails remove LIB NAME\n"
    "       kor rails import OLDFILE LIB\n";
constexpr const char* kTitle = "KOR98";

// The default error handler of dump throws on text that is not valid UTF-8, which a rail name from
// a file might be; replace puts the Unicode replacement character there instead. The indent of -1
// keeps the result on one line, and the quotes are part of it.
std::string jsonText(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The four values as a JSON array on one line. The plain listing uses it too, so both forms of the
// list show the same digits.
std::string jsonValues(const std::array<board::Single, 4>& values) {
  std::string s = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    s += (i ? ", " : "") + board::jsonSingle(values[i]);
  }
  return s + "]";
}

// The library at `path`; a missing file starts an empty one named after the
// file when `create` is set.
std::optional<RailLibrary> loadLibrary(const fs::path& path, bool create, std::ostream& err) {
  std::error_code ec;
  // Only verbs that may start a library pass create. Without it a missing file goes on to the
  // reader and is reported as an error, so list and remove never treat a mistyped path as an empty
  // library.
  if (create && !fs::exists(path, ec)) {
    RailLibrary library;
    library.setDesc(path.stem().string());
    return library;
  }
  auto read = rails::readRailLibraryFile(path, kTitle);
  if (!read) {
    err << path.string() << ": " << read.error().message << "\n";
    return std::nullopt;
  }
  // Skipped rails are a warning and not a failure: the rails that could be read are still
  // returned, and the caller's exit code does not change.
  if (!read->skipped.empty()) {
    err << path.string() << ": " << rails::skippedRailsMessage(read->skipped) << "\n";
  }
  // Moves the library out of the local result, which is not used again, and so spares a copy of
  // the rails.
  return std::move(read->library);
}

int saveLibrary(const fs::path& path, const RailLibrary& library, std::ostream& err) {
  const Status written = rails::writeRailLibraryFile(path, library);
  if (!written) {
    err << path.string() << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

int listRails(const fs::path& path, bool asJson, std::ostream& out, std::ostream& err) {
  const auto library = loadLibrary(path, false, err);
  if (!library) return kExitFailed;
  if (asJson) {
    out << "{\n  \"version\": " << rails::kRailLibraryVersion
        << ",\n  \"description\": " << jsonText(library->Desc()) << ",\n  \"rails\": [";
    const auto& all = library->rails();
    // The separator goes before every rail except the first, so there is no trailing comma. An
    // empty library closes on the same line, as "rails": [], while a filled one puts the bracket
    // on a line of its own.
    for (std::size_t i = 0; i < all.size(); ++i) {
      out << (i ? ",\n" : "\n") << "    {\"description\": " << jsonText(all[i].description())
          << ", \"A\": " << jsonValues(all[i].shape().A)
          << ", \"B\": " << jsonValues(all[i].shape().B) << "}";
    }
    out << (all.empty() ? "]\n}\n" : "\n  ]\n}\n");
    return kExitOk;
  }
  out << library->Desc() << " (" << library->Count() << " rails)\n";
  for (const auto& rail : library->rails()) {
    out << "  " << rail.description() << "  A " << jsonValues(rail.shape().A) << "  B "
        << jsonValues(rail.shape().B) << "\n";
  }
  return kExitOk;
}

// The section must be 0 to 4, since it indexes both the board's rails and the section names
// unchecked; the range check on --section ensures that. The board is loaded before the library, so
// an unreadable board ends the verb early.
int addRail(const fs::path& path, const fs::path& boardPath, int section, std::string name,
            bool replace, std::ostream& err) {
  const auto record = loadBoardOrReport(boardPath, err);
  if (!record) return kExitFailed;
  auto library = loadLibrary(path, true, err);
  if (!library) return kExitFailed;
  // With no name given, a board file with the stem "fish" and section 3 gives "fish ", then the
  // fourth section name. An explicitly empty --name ends up here as well.
  if (name.empty()) {
    name = boardPath.stem().string() + " " +
           std::string(rails::kSectionNames[static_cast<std::size_t>(section)]);
  }
  // The callback answers whether a rail of the same name may be overwritten. Here the answer is
  // fixed by --replace where an interactive caller could ask.
  const RailChange change =
      library->addRail(record->SectionRails[static_cast<std::size_t>(section)], name,
                       [replace](const std::string&) { return replace; });
  // The three refusals return before the save. Every other outcome counts as a change and is
  // written, so a new refusing value of RailChange needs its own case here.
  switch (change) {
    case RailChange::Blank:
      err << "kor rails: the rail's name is blank\n";
      return kExitFailed;
    case RailChange::Kept:
      err << "kor rails: '" << rails::railKey(name)
          << "' is already in the library (--replace replaces it)\n";
      return kExitFailed;
    case RailChange::Full:
      err << "kor rails: the library holds as many rails as a library can\n";
      return kExitFailed;
    default:
      return saveLibrary(path, *library, err);
  }
}

// The message shows the name as railKey gives it, which may differ from the text typed.
int removeRail(const fs::path& path, const std::string& name, std::ostream& err) {
  auto library = loadLibrary(path, false, err);
  if (!library) return kExitFailed;
  if (!library->removeRail(name)) {
    err << "kor rails: no rail '" << rails::railKey(name) << "' in " << path.string() << "\n";
    return kExitFailed;
  }
  return saveLibrary(path, *library, err);
}

int importRails(const fs::path& oldFile, const fs::path& path, std::ostream& out,
                std::ostream& err) {
  // The old file is read before the library is loaded, so an unreadable source ends the import
  // before a new library is started.
  const auto bytes = rails::readRailFileBytes(oldFile);
  if (!bytes) {
    err << oldFile.string() << ": " << bytes.error().message << "\n";
    return kExitFailed;
  }
  auto library = loadLibrary(path, true, err);
  if (!library) return kExitFailed;
  const auto imported = rails::importOldRails(*library, *bytes);
  if (!imported) {
    err << oldFile.string() << ": " << imported.error().message << "\n";
    return kExitFailed;
  }
  if (!imported->skipped.empty()) {
    err << oldFile.string() << ": " << rails::skippedRailsMessage(imported->skipped) << "\n";
  }
  out << imported->added << " rails imported\n";
  return saveLibrary(path, *library, err);
}

}  // namespace

int runRailsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"Lists and changes rail library files.", "kor rails"};
  // Exactly one verb must be given. That lets the verbs share the variables lib and name, and lets
  // the last return stand for import without testing it.
  app.require_subcommand(1);
  std::string lib, board, name, oldFile;
  // The -1 never reaches addRail, because --section is required for add and limited to 0 to 4.
  int section = -1;
  bool asJson = false, replace = false;

  CLI::App* listVerb = app.add_subcommand("list", "the library's rails in file order");
  listVerb->add_option("LIB", lib, "the rail library file")->required();
  listVerb->add_flag("--json", asJson, "print the library as JSON");

  CLI::App* addVerb = app.add_subcommand("add", "adds a board's section rail");
  addVerb->add_option("LIB", lib, "the rail library file")->required();
  addVerb->add_option("--from", board, "the board file")->required();
  addVerb->add_option("--section", section, "0 stern, 1 tail, 2 mid, 3 nose, 4 bow")
      ->required()
      ->check(CLI::Range(0, 4));
  addVerb->add_option("--name", name, "the rail's name (default: the board's and the section's)");
  addVerb->add_flag("--replace", replace, "replace a rail of the same name");

  CLI::App* removeVerb = app.add_subcommand("remove", "removes a rail by its name");
  removeVerb->add_option("LIB", lib, "the rail library file")->required();
  removeVerb->add_option("NAME", name, "the rail's name")->required();

  CLI::App* importVerb = app.add_subcommand("import", "appends the rails of an older rail file");
  importVerb->add_option("OLDFILE", oldFile, "the older rail file")->required();
  importVerb->add_option("LIB", lib, "the rail library file")->required();

  // A value from parseVerb is the exit code to end with; an empty one means the words were parsed
  // and the verb can run.
  if (const auto exit = parseVerb(app, args, out, err, kUsage, true)) return *exit;
  if (listVerb->parsed()) return listRails(lib, asJson, out, err);
  if (addVerb->parsed()) return addRail(lib, board, section, name, replace, err);
  if (removeVerb->parsed()) return removeRail(lib, name, err);
  return importRails(oldFile, lib, out, err);
}

}  // namespace kor::tool
