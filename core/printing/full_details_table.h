#pragma once
// The full data printout's table: the board's measures at every centimetre
// along its length, from the stern to the bow.

#include <array>
#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "core/units/length_format.h"

namespace kor::printing {

inline constexpr int kDetailColumns = 7;
using DetailRow = std::array<std::string, kDetailColumns>;

struct FullDetailsTable {
  DetailRow headings;
  // One row per centimetre of foil length: position, full width, rocker
  // lift, deck lift, thickness, V depth, litres in that centimetre.
  std::vector<DetailRow> rows;
};

// In imperial units every length is shown in inches; the stations stay a
// centimetre apart and the litres stay litres.
FullDetailsTable fullDetailsTable(board::BoardRecord& board, units::DisplayUnits units);

}  // namespace kor::printing
