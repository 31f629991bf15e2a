#pragma once
// The printed catalogue: what each board's block and each page's header say.
// The program lays them out on the printer's pages.

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "core/manager/board_file.h"
#include "core/printing/board_printouts.h"
#include "core/printing/page_canvas.h"
#include "core/result.h"
#include "core/units/length_format.h"

namespace kor::manager {

struct PrintBlock {
  std::string fileName;            // centred, bold
  std::vector<std::string> lines;  // designer and description, last saved, comments
  std::string lengthLine;          // bold
  // The measurement table: a heading row and the width, lift and thickness
  // rows, each a title and six stations (stern, tail, mid, entry, nose,
  // bow); "-" where the row has no value at a station.
  std::array<std::array<std::string, 7>, 4> table;
};

PrintBlock printBlock(const BoardFile& file, units::DisplayUnits units);

// The two header lines of every page.
std::string printTitle(const std::string& folder);
// "Date: " with the printouts' one form of the date and time of `now`.
std::string printDate(const std::tm& now);

// What the listing prints besides the boards.
struct CatalogueListing {
  std::string folder;
  std::string printedAt;  // printing::printedTime() of the start
  units::DisplayUnits units = units::DisplayUnits::Metric;
};

// The listing of `boards` (in the order the grid shows them) on the canvas:
// each page headed by the logo, the title, the date and its number; each
// board's block kept whole on one page, its comments wrapped to the
// printable width. `progress` is told "Printing Page n" before each page
// and may stop the job between pages (the error code printing::kPrintStopped).
Status printCatalogue(printing::PageCanvas& canvas, const std::vector<const BoardFile*>& boards,
                      const CatalogueListing& listing,
                      const printing::PrintProgress& progress = {});

}  // namespace kor::manager
