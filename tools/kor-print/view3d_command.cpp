/*
 * Renders a board to a shaded picture in memory and places it on a PDF page. The view name is
 * turned into a camera before the board is read. The board is then sampled at the chosen detail,
 * built into a model and shaded into raw pixels, which are wrapped as a QImage. The page layout is
 * made for the same pixel size as the picture, and the shared helpers report load and write
 * failures.
 */
#include "tools/kor-print/view3d_command.h"

#include <QImage>
#include <filesystem>

#include "apps/common/picture_printout.h"
#include "core/view3d/board_model.h"
#include "core/view3d/sample_board.h"
#include "core/view3d/shaded_view.h"
#include "tools/kor-print/print_verb.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage =
    "usage: kor-print view3d FILE OUT.pdf [--view default|top|side|tail] [--detail 1|3|5]\n"
    "                        [--imperial]\n";

// The picture's size: the 3D view's shape at its default size, at twice its
// pixels as the designer prints it.
constexpr int kPictureWidth = 1600, kPictureHeight = 1000;

}  // namespace

int runView3DCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"Prints a board's 3D view to a PDF file.", "kor-print view3d"};
  std::string inFile, outFile, viewName = "default";
  int detail = view3d::kDefaultDetailLevel;
  bool imperial = false;
  app.add_option("FILE", inFile, "the board file")->required();
  app.add_option("OUT.pdf", outFile, "the PDF file to write")->required();
  app.add_option("--view", viewName, "default, top, side or tail");
  // Only these three levels are accepted; a 2 is refused while parsing.
  app.add_option("--detail", detail, "the sampling's detail level")
      ->check(CLI::IsMember({1, 3, 5}));
  app.add_flag("--imperial", imperial, "feet and inches in the heading");
  if (const auto exit = parseVerb(app, args, out, err, kUsage)) return *exit;
  view3d::ViewCamera camera;
  // Fills in the camera as well as checking the name, so it has to run before the shading.
  if (!view3d::namedView(viewName.c_str(), camera)) {
    err << "kor-print: --view is default, top, side or tail\n" << kUsage;
    return kExitUsage;
  }
  const std::filesystem::path in(inFile), outPath(outFile);
  const auto record = loadPrintedBoard(in, err);
  if (!record) return kExitFailed;
  // Sampling can fail for a board that loaded well, so it has its own message with the input's
  // path.
  const auto tables = view3d::SampleBoard3D(*record, detail);
  if (!tables) {
    err << "kor-print: " << in.string() << ": " << tables.error().message << "\n";
    return kExitFailed;
  }
  const view3d::RgbaImage shaded =
      view3d::shadedView(view3d::buildBoardModel(*tables), camera, kPictureWidth, kPictureHeight);
  // A QImage built on a foreign buffer does not own the pixels; copy() gives it its own,
  // independent of the shaded image. Each row takes four bytes a pixel: 1600 * 4 = 6400.
  const QImage picture = QImage(shaded.pixels.data(), shaded.width, shaded.height, shaded.width * 4,
                                QImage::Format_RGBA8888)
                             .copy();
  const auto units = imperial ? units::DisplayUnits::Imperial : units::DisplayUnits::Metric;
  // Has to get the same width and height as the shading above, so that the layout fits the
  // picture.
  const printing::View3DPage page =
      printing::view3dPage(*record, units, kPictureWidth, kPictureHeight);
  return writtenExitCode(
      qt::writeView3DPdf(outPath, page, picture, printing::defaultPrinterSetup(printing::kPrint3D)),
      outPath, err);
}

}  // namespace kor::tool
