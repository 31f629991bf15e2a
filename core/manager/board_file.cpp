#include "core/manager/board_file.h"

#include <numbers>

#include "core/board/board_file.h"
#include "core/files/file_error.h"
#include "core/shapelib/board_integrals.h"
#include "core/shapelib/board_shape.h"

namespace kor::manager {

Result<FileStamp> fileStampOf(const std::filesystem::path& path) {
  std::error_code ec;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(path, ec);
  if (!ec) stamp.modified = std::filesystem::last_write_time(path, ec);
  if (ec) return files::fileErrorFromErrno(ec.value(), path);
  return stamp;
}

Result<BoardFile> LoadBoard(const std::filesystem::path& path) {
  auto stamp = fileStampOf(path);
  if (!stamp) return stamp.error();
  auto loaded = board::LoadBoard(path);
  if (!loaded) return loaded.error();
  // Only boards of the current layout are listed: saving the name or the
  // comments of an older file would rewrite it in another layout.
  if (loaded->fromV40) {
    Error old = files::fileError(files::FileErrorKind::NotABoardFile);
    old.message = "A version 4.0 board: open it in the designer and save it to list it here.";
    return old;
  }
  BoardFile file;
  file.path = path;
  file.board = std::move(loaded->record);
  file.stamp = *stamp;
  file.readOnly = files::isReadOnlyFile(path);

  const shapelib::BoardShape shape(file.board);
  file.volume = shapelib::quickVolume(shape);
  file.sheet = analysis::boardDatasheet(shape, file.board);
  // The stations where the rail designer places the five section rails.
  for (std::size_t k = 0; k < file.railStations.size(); ++k) {
    RailStation& station = file.railStations[k];
    station.x = shape.railStations()[k];
    station.thickness = shape.thickness(station.x);
    station.width = 2 * shape.halfWidth(station.x);
    station.vAngle = shape.vAngleDegrees(station.x) * std::numbers::pi / 180;
    station.rail = file.board.SectionRails[k];
  }
  return file;
}

}  // namespace kor::manager
