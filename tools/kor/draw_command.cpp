/*
 * Draws one picture of a board, its plan, its foil or a rail section, and writes it to a file. The
 * drawing itself knows nothing of the file type: a format object supplies the canvas and later
 * turns that same canvas into bytes. The words are checked first, then the board is loaded, and
 * the section's position is checked last because it is measured against the board's length. The
 * output file is written after the drawing has succeeded.
 */
#include "tools/kor/draw_command.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <tuple>

#include "core/board/board_file.h"
#include "core/canvas/svg_canvas.h"
#include "core/designer/board_picture.h"
#include "core/files/safe_file_writer.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/draw_picture.h"
#include "core/units/length_parse.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

// The padding puts the second line's options under FILE: for "kor", 7 + 3 + 6 spaces make 16, the
// length of "usage: kor draw ".
std::string usageText(const PictureFormat& format) {
  const std::string program(format.program), pad(program.size(), ' ');
  return "usage: " + program + " draw FILE --plan|--foil|--rail X OUT." +
         std::string(format.extension) + " [--width 1600] [--height 600]\n" + "       " + pad +
         "      [--bevels] [--analysis] [--imperial]\n";
}
constexpr int kMaxSide = 20000;  // pixels

// The number must fill the whole word, so "800px", " 800" and an empty text are refused, as are 15
// and 20001. The limits 16 and 20000 themselves pass.
std::optional<int> side(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 16 || value > kMaxSide) {
    return std::nullopt;
  }
  return value;
}

int usage(std::ostream& err, const PictureFormat& format) {
  err << usageText(format);
  return kExitUsage;
}

enum class PictureKind { Plan, Foil, Rail };

struct PictureRequest {
  PictureKind kind = PictureKind::Plan;
  double railX = 0.0;  // Rail: the section's position from the stern, cm
  bool flatAreas = false;
  bool analysis = false;
  units::DisplayUnits units = units::DisplayUnits::Metric;
};

// The plan and foil pictures are the design view's in its plan or foil mode
// (with flat areas: "Plan + Flat Areas" or "Foil + Rails + V"), with rulers,
// point markers and antialiasing on.
std::optional<Error> drawPicture(canvas::Canvas& canvas, board::BoardRecord& record,
                                 const shapelib::BoardShape& shape, const PictureRequest& request) {
  // The section picture takes just the position and the units; --bevels and --analysis change
  // nothing here, and this branch reports no error.
  if (request.kind == PictureKind::Rail) {
    shapelib::drawSectionPicture(canvas, shape, request.railX, request.units, true);
    return std::nullopt;
  }
  const bool plan = request.kind == PictureKind::Plan;
  // Design view modes: the plan is 0, or 4 with flat areas; the foil is 1, or 5 with flat areas.
  const int mode = plan ? (request.flatAreas ? 4 : 0) : (request.flatAreas ? 5 : 1);
  designer::PictureOptions options;
  options.rulers = true;
  options.markers = true;
  options.analysis = request.analysis;
  options.units = static_cast<int>(request.units);
  options.antialias = true;
  return designer::composeBoardPicture(canvas, record, mode, options);
}

}  // namespace

int runDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The two functions belong together: the second casts the canvas to SvgCanvas without a check,
  // which holds because it is given the canvas the first one made.
  const PictureFormat svg{
      "kor", "svg",
      [](int width, int height) -> std::unique_ptr<canvas::Canvas> {
        return std::make_unique<canvas::SvgCanvas>(width, height);
      },
      [](canvas::Canvas& drawn) { return static_cast<canvas::SvgCanvas&>(drawn).svg(); }};
  return runDrawCommand(args, out, err, svg);
}

int runDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PictureFormat& format) {
  const std::string program(format.program), verb = program + " draw";
  // Any extension other than "svg" is described as PNG, so a third format needs its own wording
  // here.
  const std::string fileKind(format.extension == "svg" ? "an SVG" : "a PNG");
  CLI::App app{"Draws a board's plan, foil or a rail section as " + fileKind + " picture.", verb};
  PictureRequest options;
  // The sizes stay text until side() has read them, which lets one check cover both the defaults
  // and what the user typed.
  std::string inFile, outFile, railText, widthText = "1600", heightText = "600";
  bool plan = false, foil = false;
  app.add_option("FILE", inFile, "the board file")->required();
  app.add_option("OUT." + std::string(format.extension), outFile, "the picture to write")
      ->required();
  app.add_flag("--plan", plan, "draw the plan");
  app.add_flag("--foil", foil, "draw the foil");
  // The option is kept so that its count tells whether --rail was given at all, whatever its text.
  const CLI::Option* rail =
      app.add_option("--rail", railText, "draw the rail section at X (a length as typed in a box)");
  app.add_option("--width", widthText, "the picture's width in pixels");
  app.add_option("--height", heightText, "the picture's height in pixels");
  app.add_flag("--bevels", options.flatAreas, "show the flat areas");
  app.add_flag("--analysis", options.analysis, "show the analysis");
  bool imperial = false;
  app.add_flag("--imperial", imperial, "label in inches");
  if (const auto exit = parseVerb(app, args, out, err, usageText(format))) return *exit;

  // Exactly one picture.
  if (int{plan} + int{foil} + (rail->count() > 0 ? 1 : 0) != 1) return usage(err, format);
  // Just one of the three was given at this point, so with neither flag set it must be --rail.
  const PictureKind kind = plan ? PictureKind::Plan : foil ? PictureKind::Foil : PictureKind::Rail;
  if (imperial) options.units = units::DisplayUnits::Imperial;
  int width = 0, height = 0;
  for (auto [name, text, target] :
       {std::tuple{"--width", &widthText, &width}, std::tuple{"--height", &heightText, &height}}) {
    const auto value = side(*text);
    if (!value) {
      err << verb << ": " << name << " takes a whole number of pixels from 16 to " << kMaxSide
          << "\n";
      return kExitUsage;
    }
    *target = *value;
  }
  options.kind = kind;

  const std::filesystem::path in(inFile), outPath(outFile);
  auto record = loadBoardOrReport(in, err, program);
  if (!record) return kExitFailed;
  // Needed before the --rail check below, which compares the position with the foil length.
  const shapelib::BoardShape shape(*record);
  if (kind == PictureKind::Rail) {
    const auto x = units::readLength(railText, units::ParseContext::Short);
    if (!x) {
      err << verb << ": --rail " << railText << ": " << x.error().message << "\n";
      return kExitUsage;
    }
    // Both ends are allowed: 0 is the stern itself, and the full foil length is the other end.
    if (*x < 0.0f || *x > shape.foilLength()) {
      err << verb << ": This distance is behind or in front of board!\n";
      return kExitUsage;
    }
    options.railX = *x;
  }

  const std::unique_ptr<canvas::Canvas> canvas = format.makeCanvas(width, height);
  if (const auto error = drawPicture(*canvas, *record, shape, options)) {
    err << program << ": " << in.string() << ": " << error->message << "\n";
    return kExitFailed;
  }
  // The bytes are taken after drawing, when the canvas holds the whole picture. A drawing error
  // has returned by now, so it leaves an existing file as it was.
  if (const Status written = files::writeFileSafely(outPath, format.fileBytes(*canvas)); !written) {
    err << program << ": " << outPath.string() << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace kor::tool
