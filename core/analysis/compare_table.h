#pragma once
// The Specs window's table: the current board's datasheet and station
// values in the display units and, when another board is compared with it
// (the board that worked), that board's values, the difference (this board
// minus that one: how this board differs from it) and the largest distances
// between their curves. Also the table as tab-separated text for a
// spreadsheet.

#include <optional>
#include <string>
#include <vector>

#include "core/analysis/board_comparison.h"
#include "core/board/board_record.h"
#include "core/units/length_format.h"

namespace kor::analysis {

struct CompareTableRow {
  std::string label;
  std::string current;     // this board
  std::string compared;    // the compared board; empty without one
  std::string difference;  // this board minus the compared one; empty without one
  bool heading = false;    // a row that names the group below it
};

// The rows for `current`, compared with `compared` when there is one
// (laid over it by `align`).
std::vector<CompareTableRow> compareTable(const board::BoardRecord& current,
                                          const board::BoardRecord* compared, CompareAlign align,
                                          units::DisplayUnits units);

// The rows as lines of tab-separated cells, a heading line first.
std::string compareTableText(const std::vector<CompareTableRow>& rows, bool withCompared);

}  // namespace kor::analysis
