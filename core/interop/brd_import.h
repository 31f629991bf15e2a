#pragma once
// Importing a .brd board: our board fitted to the file's curves and sections.
//
// The plan and foil stations are placed where the file's curves say (the wide
// point and the lowest point of the bottom; the other stations where the
// curves fit best), their widths, lifts and thicknesses and typed angles read
// off the curves; the tail curve's roundness, and each segment one standard
// piece cannot follow closely is made a flexi curve whose handles are fitted by
// least squares on dense samples. Where the outline behind the wide point
// turns a corner (or the plan without wingers cannot follow it), wingers are
// tried: winger 1 where the tail curve stops following the file or at the
// first corner, winger 2 at the next corner, the tail at the corner behind
// them, each winger curve fitted to the file; the plan that follows most
// closely is kept. The V is fitted to the sections' bottom
// angles along the board and the five section rails to the file's sections at
// the rail stations. The board is in 3D scale mode: the file's outline is
// measured flat.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "core/interop/brd_document.h"
#include "core/result.h"

namespace kor::interop {

struct BrdFitReport {
  // Largest distance between the file's curve and ours, cm.
  double outline = 0, rocker = 0, deck = 0;
  // Largest distance between the file's section and ours at the five rail
  // stations (stern, tail, mid, nose, bow), cm.
  std::array<double, 5> sections{};
  std::array<double, 5> sectionPositions{};
  double fileVolume = 0, boardVolume = 0;  // litres
  std::vector<int> flexiSegments;          // curve segments made flexi
  // The winger points found in the outline (none, one or two), cm from the
  // tail.
  std::vector<double> wingers;
  // The reader's notes and what the import had to assume.
  std::vector<std::string> notes;

  // The lines the designer shows after an import.
  std::string text() const;
};

struct BrdImport {
  board::BoardRecord record;
  BrdFitReport report;
};

Result<BrdImport> importBrd(const BrdDocument& document);
// Reads the file (never more than a .brd can hold) and imports it.
Result<BrdImport> importBrdFile(const std::filesystem::path& path);

}  // namespace kor::interop
