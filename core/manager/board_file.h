#pragma once
// BoardFile: one board file of the catalogue, read through the core board
// reader (read-only; nothing is ever created) with the measures the grid, the
// preview and the printout show, worked out once when the file is read.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/analysis/board_datasheet.h"
#include "core/board/board_record.h"
#include "core/result.h"

namespace kor::manager {

// What tells a changed file from an unchanged one between two reads.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified{};
  bool operator==(const FileStamp&) const = default;
};

// The file's stamp, or nothing when it cannot be looked at.
Result<FileStamp> fileStampOf(const std::filesystem::path& path);

// The rail section at one of the five rail stations, ready to draw.
struct RailStation {
  double x = 0;          // cm from the stern
  double thickness = 0;  // deck - rocker, cm
  double width = 0;      // full width, cm
  double vAngle = 0;     // radians
  board::RailShape rail;
  // A section of no width or thickness has nothing to draw.
  bool drawable() const { return width > 0 && thickness > 0; }
};

struct BoardFile {
  std::filesystem::path path;  // the file itself, its name exactly as listed
  board::BoardRecord board;    // as the designer loads it: slopes turned into angles
  FileStamp stamp;
  bool readOnly = false;
  double volume = 0;  // litres
  std::array<RailStation, 5> railStations{};
  analysis::BoardDatasheet sheet;  // as `kor specs` gives it

  std::string fileName() const { return path.filename().string(); }
  double planLength() const { return board.PlanPosition[4]; }
  double foilLength() const { return board.FoilPosition[5]; }
};

// Reads a board file of the current layout. A file of another version, a
// folder or a file that ends early is an error: the catalogue does not list it.
Result<BoardFile> LoadBoard(const std::filesystem::path& path);

}  // namespace kor::manager
