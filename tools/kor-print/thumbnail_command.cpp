#include "tools/kor-print/thumbnail_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <charconv>
#include <filesystem>
#include <optional>

#include "apps/common/image_canvas.h"
#include "core/board/board_file.h"
#include "core/designer/board_picture.h"
#include "core/files/safe_file_writer.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage = "usage: kor-print thumbnail FILE OUT.png [--size 256]\n";
constexpr int kMinSize = 16, kMaxSize = 2048;  // pixels
// The plan takes the top of the picture and the foil the band below it; a
// board is long and thin, so together they fill about half a square.
constexpr double kPlanHeight = 0.34, kFoilHeight = 0.18;  // of the width

// One of the design view's pictures of the board (mode 0 plan, 1 foil),
// without rulers or markers: at a thumbnail's size only the lines read. It is
// drawn at half the size and enlarged, so its lines are two pixels wide.
std::optional<QImage> boardPicture(board::BoardRecord& record, int mode, QSize size) {
  qt::ImageCanvas canvas(size / 2, 2.0);
  designer::PictureOptions options;
  options.antialias = true;
  if (designer::composeBoardPicture(canvas, record, mode, options)) return std::nullopt;
  return canvas.image();
}

}  // namespace

int runThumbnailCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
  CLI::App app{"Draws a board file's plan above its foil as a small PNG picture.",
               "kor-print thumbnail"};
  std::string inFile, outFile;
  int size = 256;
  app.add_option("FILE", inFile, "the board file")->required();
  app.add_option("OUT.png", outFile, "the picture to write")->required();
  app.add_option("--size", size, "the picture's width in pixels")
      ->check(CLI::Range(kMinSize, kMaxSize));
  if (const auto exit = parseVerb(app, args, out, err, kUsage)) return *exit;

  const std::filesystem::path in(inFile), outPath(outFile);
  auto record = loadBoardOrReport(in, err, "kor-print");
  if (!record) return kExitFailed;
  const QSize planSize(size, std::max(8, static_cast<int>(size * kPlanHeight)));
  const QSize foilSize(size, std::max(4, static_cast<int>(size * kFoilHeight)));
  const auto plan = boardPicture(*record, 0, planSize);
  const auto foil = boardPicture(*record, 1, foilSize);
  if (!plan || !foil) {
    err << "kor-print: " << in.string() << ": the board cannot be drawn\n";
    return kExitFailed;
  }
  QImage picture(size, planSize.height() + foilSize.height(), QImage::Format_RGB32);
  {
    QPainter painter(&picture);
    painter.drawImage(0, 0, *plan);
    painter.drawImage(0, planSize.height(), *foil);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  if (const Status written = files::writeFileSafely(outPath, bytes.toStdString()); !written) {
    err << "kor-print: " << outPath.string() << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace kor::tool
