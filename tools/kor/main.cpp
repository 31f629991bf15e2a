// kor: the command-line tool on the core library.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/kor/batch_command.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/diff_command.h"
#include "tools/kor/draw_command.h"
#include "tools/kor/export_command.h"
#include "tools/kor/fair_command.h"
#include "tools/kor/geometry_commands.h"
#include "tools/kor/import_command.h"
#include "tools/kor/order_command.h"
#include "tools/kor/rails_command.h"
#include "tools/kor/resize_command.h"
#include "tools/kor/specs_command.h"
#include "tools/kor/units_command.h"
#include "tools/kor/web_command.h"

namespace {

// Printed on the output stream when help is asked for, and on the error stream when the command is
// absent or unknown. A verb added to kVerbs needs its lines here too, since the text is not built
// from the table.
constexpr std::string_view kUsage =
    "usage: kor <command> [arguments]\n"
    "\n"
    "  kor info FILE [--json]   show a board file (any version); --json prints the whole record\n"
    "  kor convert IN OUT       read a board file of any version and write it in the current\n"
    "                           1919-byte layout\n"
    "  kor eval FILE --at X [--json]   the shape at X cm from the stern\n"
    "  kor volume FILE [--json] volume, surface areas, stringer volume, rocker length\n"
    "  kor specs FILE... [--json]   the datasheet of each board, one row per board\n"
    "  kor diff A B [--json] [--align tail|nose|widest]   how board B differs from board A\n"
    "  kor mesh FILE OUT.stl [--detail 1|3|5]   the closed surface as binary STL in mm\n"
    "  kor fair FILE [--json]   curvature ratios, dips, flexi joins, radii near stations and\n"
    "                           end turns of the curves\n"
    "  kor resize FILE OUT (--volume L [--by length|width|thickness] [--tolerance L] |\n"
    "                  --length TEXT | --width TEXT | --thickness TEXT | --rocker PERCENT)\n"
    "                           scale a board, or fit it to a volume, into OUT\n"
    "  kor export FILE [--vrml OUT.wrl] [--brd OUT.brd] [--dxf OUT.dxf] [--template-dxf OUT.dxf]\n"
    "                  [--template-svg OUT.svg] [--step OUT.step] [--obj OUT.obj] [--stl OUT.stl]\n"
    "                  [--detail 1|3|5] [--json]   the board for other programs, read back\n"
    "  kor import IN.brd OUT.KV5 [--json]   fit a board to a .brd file; prints the fit\n"
    "  kor units parse TEXT [--context N] [--plan-length L] [--foil-length L]\n"
    "                           read a length as a box does; prints centimetres\n"
    "  kor units format --units metric|imperial --kind K VALUE [--plan-length L]\n"
    "                           [--foil-length L]   show VALUE (cm) as a box does\n"
    "  kor draw FILE --plan|--foil|--rail X OUT.svg [--width W] [--height H]\n"
    "                           draw a board's plan, foil or a rail section as SVG\n"
    "  kor web FILE OUT.KVI --details DETAILS.json\n"
    "                           write the web board file of a board with its sales details\n"
    "  kor order list FILE.MBQ [--json]   the shop's details and the boards of an order file\n"
    "  kor order add FILE.MBQ BOARD [--number-off N] [--oversize MM] [--make TEXT]\n"
    "                           [--size TEXT] [--notes TEXT]   append a board to an order\n"
    "  kor rails list|add|remove|import ...\n"
    "                           list and change rail library files\n"
    "\n"
    "  Several boards at once: info, volume, specs, fair and eval take several FILEs\n"
    "  and FOLDERs [--recursive] [--format text|csv|json]; convert, mesh and export\n"
    "  take them with --out-dir DIR (export's formats then without a file name)\n"
    "\n"
    "  kor <command> --help     the options of one command\n";

using Verb = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// Each verb reads the words after it with its own CLI11 parser (with --help).
constexpr std::pair<std::string_view, Verb> kVerbs[] = {
    {"info", kor::tool::runInfoCommand},     {"convert", kor::tool::runConvertCommand},
    {"eval", kor::tool::runEvalCommand},     {"volume", kor::tool::runVolumeCommand},
    {"mesh", kor::tool::runMeshCommand},     {"units", kor::tool::runUnitsCommand},
    {"web", kor::tool::runWebCommand},       {"draw", kor::tool::runDrawCommand},
    {"order", kor::tool::runOrderCommand},   {"rails", kor::tool::runRailsCommand},
    {"fair", kor::tool::runFairCommand},     {"export", kor::tool::runExportCommand},
    {"resize", kor::tool::runResizeCommand}, {"specs", kor::tool::runSpecsCommand},
    {"diff", kor::tool::runDiffCommand},     {"import", kor::tool::runImportCommand},
};

// Picks the verb from the first word and hands it the rest. The table is searched first, then the
// help words, then the template hint, and what remains is an unknown command. The result is the
// exit code of the process.
int run(const std::vector<std::string>& words) {
  using namespace kor::tool;
  // This test must come first: front() and begin() + 1 below need at least one word.
  if (words.empty()) {
    std::cerr << kUsage;
    return kExitUsage;
  }
  const std::string& verb = words.front();
  // Verbs get the words without their own name: "eval a.KV5 --at 10" leaves three arguments for
  // runEvalCommand.
  const std::vector<std::string> args(words.begin() + 1, words.end());
  // Names must match exactly, with no abbreviations and no change of case. The first match
  // decides, so a name should appear in the table once.
  for (const auto& [name, command] : kVerbs) {
    if (verb != name) continue;
    // The batch runner sees the words before the verb does. A value means it has dealt with the
    // call and is the exit code; an empty result lets the verb run as usual on the same words. The
    // last argument tells it whether the error stream is a terminal.
    if (const auto batch =
            runBatch(verb, command, args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1)) {
      return *batch;
    }
    // Verbs write to the streams they are given, so this is where they are tied to the real
    // console.
    return command(args, std::cout, std::cerr);
  }
  // Help that was asked for is a success and goes to the output stream, where it can be piped or
  // paged.
  if (verb == "help" || verb == "--help" || verb == "-h") {
    std::cout << kUsage;
    return kExitOk;
  }
  if (verb == "template") {
    // The printouts need Qt's painter; kor stays free of it.
    std::cerr << "kor: printouts are made by kor-print: kor-print template FILE "
                 "(--plan|--foil|--details) OUT.pdf\n";
    // The word is recognised only to name the right program; nothing was printed out, so the call
    // still counts as wrong usage.
    return kExitUsage;
  }
  // Everything goes to the error stream, so a script reading the output of a mistyped command gets
  // nothing from it.
  std::cerr << "kor: unknown command '" << verb << "'\n" << kUsage;
  return kExitUsage;
}

}  // namespace

// The last stop for exceptions: whatever a verb throws becomes one line on the error stream and
// the failed exit code, instead of ending the process through terminate.
int main(int argc, char** argv) {
  try {
    // Skips the program name: with argc 5 the vector holds four words. With no arguments the range
    // is empty, which run answers with the usage text.
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "kor: " << e.what() << "\n";
  } catch (...) {
    // Catches thrown values that do not derive from std::exception and so have no message to show.
    std::cerr << "kor: unexpected error\n";
  }
  // Reached only from the two handlers, because the try block returns when nothing is thrown.
  return kor::tool::kExitFailed;
}
