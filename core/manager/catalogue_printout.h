#pragma once
// The printed catalogue: what each board's block and each page's header say.
// The program lays them out on the printer's pages.

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "core/manager/board_file.h"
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

// The number of text lines a block needs on a page: a board starts a new
// page when fewer than this remain.
inline constexpr int kBlockLines = 10;

}  // namespace kor::manager
