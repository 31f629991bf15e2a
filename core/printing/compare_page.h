#pragma once
// The compare table on paper: the page that follows an order form or a
// summary when the board is compared with another (the board that worked):
// both boards' figures side by side with the difference, and the largest
// distances between their curves, as the Specs window shows them.

#include <string>
#include <vector>

#include "core/analysis/compare_table.h"
#include "core/printing/page_canvas.h"

namespace kor::printing {

struct ComparePage {
  std::string boardName;     // the current board
  std::string comparedName;  // the board it is compared with
  std::vector<analysis::CompareTableRow> rows;
};

// Draws the table from the top of the current sheet, heading first; rows that
// do not fit go on to further sheets under the column heading. False when
// the printer could not start a sheet.
bool printComparePage(PageCanvas& canvas, const ComparePage& page);

}  // namespace kor::printing
