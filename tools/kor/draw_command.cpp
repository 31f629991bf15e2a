#include "tools/kor/draw_command.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/board/board_file.h"
#include "core/canvas/svg_canvas.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/draw_picture.h"
#include "core/units/length_parse.h"
#include "tools/kor/board_commands.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage =
    "usage: kor draw FILE --plan|--foil|--rail X OUT.svg [--width 1600] [--height 600]\n"
    "                [--bevels] [--analysis] [--imperial]\n";
constexpr int kMaxSide = 20000;  // pixels

std::optional<int> side(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 16 || value > kMaxSide) {
    return std::nullopt;
  }
  return value;
}

int usage(std::ostream& err) {
  err << kUsage;
  return kExitUsage;
}

}  // namespace

int runDrawCommand(const std::vector<std::string>& args, std::ostream& /*out*/, std::ostream& err) {
  shapelib::PictureOptions options;
  std::optional<shapelib::PictureKind> kind;
  std::string railText;
  int width = 1600, height = 600;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--plan" || arg == "--foil") {
      if (kind) return usage(err);
      kind = arg == "--plan" ? shapelib::PictureKind::Plan : shapelib::PictureKind::Foil;
    } else if (arg == "--rail" && hasValue) {
      if (kind) return usage(err);
      kind = shapelib::PictureKind::Rail;
      railText = args[++i];
    } else if ((arg == "--width" || arg == "--height") && hasValue) {
      const auto value = side(args[++i]);
      if (!value) {
        err << "kor draw: " << arg << " takes a whole number of pixels from 16 to " << kMaxSide
            << "\n";
        return kExitUsage;
      }
      (arg == "--width" ? width : height) = *value;
    } else if (arg == "--bevels") {
      options.flatAreas = true;
    } else if (arg == "--analysis") {
      options.analysis = true;
    } else if (arg == "--imperial") {
      options.units = units::DisplayUnits::Imperial;
    } else if (arg.rfind("--", 0) == 0) {
      return usage(err);
    } else {
      files.push_back(arg);
    }
  }
  if (!kind || files.size() != 2) return usage(err);
  options.kind = *kind;

  const std::filesystem::path in(files[0]), outPath(files[1]);
  const auto record = board::LoadBoardFile(in);
  if (!record) {
    err << "kor: " << in.string() << ": " << record.error().message << "\n";
    return kExitFailed;
  }
  const shapelib::BoardShape shape(*record);
  if (*kind == shapelib::PictureKind::Rail) {
    const auto x = units::ParseLength(railText, units::ParseContext::Short);
    if (!x) {
      err << "kor draw: " << x.error().message << "\n";
      return kExitUsage;
    }
    if (*x < 0.0f || *x > shape.foilLength()) {
      err << "kor draw: This distance is behind or in front of board!\n";
      return kExitUsage;
    }
    options.railX = *x;
  }

  canvas::SvgCanvas canvas(width, height);
  shapelib::drawBoardPicture(canvas, shape, options);
  std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
  const std::string svg = canvas.svg();
  file.write(svg.data(), static_cast<std::streamsize>(svg.size()));
  file.close();
  if (!file) {
    err << "kor: " << outPath.string() << ": the picture could not be written\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace kor::tool
