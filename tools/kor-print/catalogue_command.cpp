/*
 * Turns one command line into a PDF of a folder's board listing. The words are parsed first, and a
 * catalogue session is then built on a settings store and on prompts that nobody answers. View and
 * sort order are set before the folder is opened, and the session then draws its rows through a
 * painter canvas onto the PDF device. Bad words end in the usage exit code, and a folder or PDF
 * that fails ends in the failure code with one line on the error stream.
 */
#include "tools/kor-print/catalogue_command.h"

#include <filesystem>

#include "apps/common/board_printout.h"
#include "apps/common/painter_page_canvas.h"
#include "core/manager/catalogue_session.h"
#include "core/settings/memory_settings_store.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage =
    "usage: kor-print catalogue FOLDER [--pattern P] [--sort COLUMN [--descending]]\n"
    "                           [--imperial] -o OUT.pdf\n";

// Nobody answers: a question is Cancel, and the last box's text is kept to
// be told on the error stream.
class Unattended : public prompts::SessionPrompts {
 public:
  // Empty until a question is raised. Each new question overwrites it, so it has to be read
  // straight after the call that failed.
  std::string told;
  prompts::Button ask(const prompts::Question& question) override {
    told = question.text;
    return prompts::Button::Cancel;
  }
  // The text and file prompts give no answer and leave `told` alone, so the text of an earlier
  // question survives them.
  std::optional<std::string> askText(const std::string&, const std::string&,
                                     const std::string&) override {
    return std::nullopt;
  }
  std::optional<prompts::FileAnswer> askOpenFile(const prompts::FileQuestion&) override {
    return std::nullopt;
  }
  std::optional<prompts::FileAnswer> askSaveFile(const prompts::FileQuestion&) override {
    return std::nullopt;
  }
};

}  // namespace

int runCatalogueCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
  CLI::App app{"Prints the file manager's listing of a folder's boards to a PDF file.",
               "kor-print catalogue"};
  std::string folder, outFile, pattern(manager::kBoardPatterns[0]), sortName;
  bool descending = false, imperial = false;
  app.add_option("FOLDER", folder, "the folder of board files")->required();
  app.add_option("-o,--output", outFile, "the PDF file to write")->required();
  app.add_option("--pattern", pattern, "the file pattern, several separated by ';'");
  app.add_option("--sort", sortName, "the grid column to sort by, by its title");
  app.add_flag("--descending", descending, "sort from the largest down");
  app.add_flag("--imperial", imperial, "feet and inches");
  // A value here is the exit code to end with; an empty result means the words were parsed and the
  // command goes on.
  if (const auto exit = parseVerb(app, args, out, err, kUsage)) return *exit;

  // Stays at its default when --sort is absent, so --descending counts only together with a
  // column.
  manager::CatalogueSort sort;
  if (!sortName.empty()) {
    const auto column = manager::columnNamed(sortName);
    if (!column) {
      err << "kor-print: --sort takes a column title of the file manager's grid, such as "
             "\"File Name\" or \"Volume\"\n";
      return kExitUsage;
    }
    sort = {*column, descending};
  }
  // Store and prompts are declared before the session that is built on them, so they are destroyed
  // after it.
  settings::MemorySettingsStore store;
  Unattended prompts;
  manager::CatalogueSession session(store, prompts);
  manager::CatalogueView view;
  view.units = imperial ? units::DisplayUnits::Imperial : units::DisplayUnits::Metric;
  view.detail = true;  // every column can be sorted by
  (void)session.setView(view);
  (void)session.sortBy(sort);
  // The session reports why a folder would not open through its prompts, so the reason is taken
  // from `told` and not from the result.
  if (!session.openFolder(folder, pattern).done) {
    err << "kor-print: " << folder << ": " << prompts.told << "\n";
    return kExitFailed;
  }
  const std::filesystem::path outPath(outFile);
  const printing::PrinterSetup setup;  // A4 portrait
  // The first callback sets up the page and the second draws on it. The drawing stops at its first
  // failure: the painter not starting, the listing itself, or the painter not ending.
  const Status written = qt::writePdfDocument(
      outPath, manager::printTitle(session.catalogue().folder().string()),
      [&](QPagedPaintDevice& device) { qt::applyPageSetup(device, setup); },
      [&](QPagedPaintDevice& device) -> Status {
        qt::PainterPageCanvas canvas(&device);
        if (!canvas.isActive()) return qt::printerStartError();
        if (Status printed = session.printCatalogue(canvas); !printed) return printed;
        // Ending the painter can fail after the rows have been drawn, so it has its own check
        // before success is returned.
        if (!canvas.finish()) return qt::printerEndError();
        return Ok{};
      });
  if (!written) {
    err << "kor-print: " << outPath.string() << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  out << session.rowCount() << (session.rowCount() == 1 ? " board" : " boards") << " listed\n";
  return kExitOk;
}

}  // namespace kor::tool
