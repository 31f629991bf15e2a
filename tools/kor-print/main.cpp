// kor-print: the board's printouts and the file manager's catalogue as PDF
// files, and the board's pictures as PNG files, from the command line.
#include <QApplication>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/kor-print/catalogue_command.h"
#include "tools/kor-print/chart_command.h"
#include "tools/kor-print/order_command.h"
#include "tools/kor-print/picture_command.h"
#include "tools/kor-print/template_command.h"
#include "tools/kor-print/thumbnail_command.h"
#include "tools/kor-print/view3d_command.h"

namespace {

// Goes to standard output when help is asked for, and to standard error when the verb is missing
// or unknown.
constexpr const char* kUsage =
    "usage: kor-print template FILE (--plan|--foil|--details) OUT.pdf [--imperial]\n"
    "                          [--first N] [--last N]\n"
    "       kor-print template FILE --full-size (--plan|--foil|--sections) OUT.pdf\n"
    "                 [--paper A4|Letter|A3|Legal|roll:914] [--landscape] [--overlap 10]\n"
    "                 [--calibration 1.000,1.000] [--imperial] [--first N] [--last N] [--json]\n"
    "       kor-print template --calibration-sheet OUT.pdf [--paper A4] [--landscape]\n"
    "       kor-print order FILE OUT.pdf [--summary] [--shop-copy] [--imperial]\n"
    "                       [--box TEXT]...\n"
    "       kor-print draw FILE --plan|--foil|--rail X OUT.png [--width 1600] [--height 600]\n"
    "                      [--bevels] [--analysis] [--imperial]\n"
    "       kor-print thumbnail FILE OUT.png [--size 256]\n"
    "       kor-print view3d FILE OUT.pdf [--view default|top|side|tail] [--detail 1|3|5]\n"
    "                        [--imperial]\n"
    "       kor-print chart FILE OUT.pdf [--chart volume|area|weight|proportions] [--imperial]\n"
    "       kor-print catalogue FOLDER [--pattern P] [--sort COLUMN [--descending]]\n"
    "                           [--imperial] -o OUT.pdf\n";

}  // namespace

// The first word picks the verb and the remaining words go to its command, whose return value
// becomes the exit code. A missing or unknown verb gives 2, and an exception caught here gives 1.
int main(int argc, char** argv) {
  // No window is shown: without a display, draw off screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The chart verb lays out the designer's chart widgets.
  QApplication app(argc, argv);
  const std::vector<std::string> words(argv + 1, argv + argc);
  // Help for the whole tool is given only when the option stands alone. In "order --help" the
  // first word is "order", so the option travels on to that verb's own parser.
  if (words.size() == 1 && (words.front() == "--help" || words.front() == "-h")) {
    std::cout << kUsage << "\n  kor-print <command> --help     the options of one command\n";
    return 0;
  }
  // The empty test has to come first, because front() on an empty vector is undefined. A new verb
  // needs both a name in this list and a branch below: with the name alone it would run the
  // template command.
  if (words.empty() ||
      (words.front() != "template" && words.front() != "order" && words.front() != "draw" &&
       words.front() != "thumbnail" && words.front() != "view3d" && words.front() != "chart" &&
       words.front() != "catalogue")) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    // At least one word is present by now, so begin() + 1 is valid; a verb without further words
    // gets an empty list.
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (words.front() == "order") return kor::tool::runOrderCommand(rest, std::cout, std::cerr);
    if (words.front() == "draw") return kor::tool::runPictureCommand(rest, std::cout, std::cerr);
    if (words.front() == "view3d") return kor::tool::runView3DCommand(rest, std::cout, std::cerr);
    if (words.front() == "chart") return kor::tool::runChartCommand(rest, std::cout, std::cerr);
    if (words.front() == "catalogue") {
      return kor::tool::runCatalogueCommand(rest, std::cout, std::cerr);
    }
    if (words.front() == "thumbnail") {
      return kor::tool::runThumbnailCommand(rest, std::cout, std::cerr);
    }
    // The check above let seven verbs through and six were handled, so this one is "template".
    return kor::tool::runTemplateCommand(rest, std::cout, std::cerr);
  } catch (const std::exception& e) {
    // Reached when a command throws instead of returning a code; control then falls through to the
    // final return.
    std::cerr << "kor-print: " << e.what() << "\n";
  }
  return 1;
}
