#pragma once
// The shape analysis charts as plain data: what each chart shows (titles,
// line series or pies, their names and labels), computed from the boards by
// the geometry engine and drawn by whatever chart component the program
// uses. One board's chart, or a comparison of all loaded boards.
//
// Charts of distributions (volume, area) are line series over the board's
// length, each chart in one unit system: metres along the board with litres
// or cm² per cm, or feet with cubic or square inches per inch. The totals in
// the series' names are litres and m² in both. Weight and volume proportions
// are pies, one per board, each with its own slice labels.

#include <span>
#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/shapelib/board_integrals.h"
#include "core/units/length_format.h"

namespace kor::analysis {

enum class ChartKind { Volume, Area, Weight, VolumeProportions };

struct LineSeries {
  std::string name;
  std::vector<double> xs;  // along the board, in the axis unit
  std::vector<double> ys;  // per the x axis's unit system: per cm or per inch
  std::size_t board = 0;   // which of the compared boards, in the order given
  int part = 0;            // 0 the whole (volume, total area), 1 deck, 2 planing
};

struct PieSlice {
  std::string label;
  double value = 0;
};

struct Pie {
  std::string label;
  std::vector<PieSlice> slices;
};

struct ChartData {
  std::string title;
  std::string xAxisTitle;
  std::string yAxisTitle;
  std::vector<LineSeries> lines;  // a line chart ...
  std::vector<Pie> pies;          // ... or pies, one per board
  bool legend = true;
  bool comparison = false;  // the boards' lines, each board's own colour
};

// The chart of one board. samples: the points of each distribution, the
// "Quick Volume Calculation Speed" setting. An error holds the message the
// designer shows.
Result<ChartData> boardChart(ChartKind kind, const board::BoardRecord& record, int samples,
                             units::DisplayUnits units);

// The comparison of several boards (one series, three series or one pie per
// board, in the order given). An error names the board that failed.
Result<ChartData> comparisonChart(ChartKind kind, std::span<const board::BoardRecord> records,
                                  int samples, units::DisplayUnits units);

}  // namespace kor::analysis
