/*
 * Turns the comparison of two boards into rows of display text, then joins such rows with tabs.
 * The figures come from compareBoards as plain numbers with a kind; that kind picks the unit and
 * decimals, and one helper does the rounding and the sign. Rows keep the order the comparison
 * gives them, and nothing is stored between calls.
 */
#include "core/analysis/compare_table.h"

#include <cmath>
#include <cstdio>

namespace kor::analysis {
namespace {

using units::DisplayUnits;

constexpr double kSquareFeetPerSquareMetre = 10.763910417;
constexpr double kPoundsPerKilogram = 2.2046226218;

std::string fixed(double v, int decimals, bool sign) {
  // The cut-off is half a unit of the last decimal: at 2 decimals it is 0.005, so -0.004 prints as
  // 0.00. A zeroed difference gets no plus either.
  if (std::abs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0.0;  // never "-0.00"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, sign && v != 0.0 ? "%+.*f" : "%.*f", decimals, v);
  return buffer;
}

// A figure in the display units; a difference carries its sign.
std::string shown(FigureKind kind, double v, DisplayUnits units, bool difference) {
  const bool imperial = units == DisplayUnits::Imperial;
  switch (kind) {
    case FigureKind::Volume:
      return fixed(v, 2, difference) + " L";
    case FigureKind::Area:
      return imperial ? fixed(v * kSquareFeetPerSquareMetre, 2, difference) + " sq ft"
                      : fixed(v, 4, difference) + " m²";
    case FigureKind::Weight:
      return imperial ? fixed(v * kPoundsPerKilogram, 2, difference) + " lb"
                      : fixed(v, 2, difference) + " kg";
    case FigureKind::Length:
    case FigureKind::Position:
      break;
  }
  // Lengths and positions are in centimetres: a difference of 1.27 prints as +0.500in or +1.27cm.
  if (difference && imperial) return fixed(v / 2.54, 3, true) + "in";
  if (difference) return fixed(v, 2, true) + "cm";
  // Lengths from 100 cm up take the long form; a position stays short however large it is.
  const bool isLong = kind == FigureKind::Length && std::abs(v) >= 100.0;
  return units::FormatLength(units, isLong ? units::LengthKind::Long : units::LengthKind::Short, v);
}

}  // namespace

std::vector<CompareTableRow> compareTable(const board::BoardRecord& current,
                                          const board::BoardRecord* compared, CompareAlign align,
                                          units::DisplayUnits units) {
  // The compared board is A, so that a difference is this board minus it.
  const BoardComparison c = compareBoards(compared ? *compared : current, current, align);
  std::vector<CompareTableRow> rows;
  for (const ComparedFigure& f : c.figures) {
    CompareTableRow row;
    row.label = f.label;
    row.current = shown(f.kind, f.b, units, false);
    // Without a compared board the current one was compared with itself, so the a side says
    // nothing new and both cells stay empty.
    if (compared) {
      row.compared = shown(f.kind, f.a, units, false);
      row.difference = shown(f.kind, f.difference(), units, true);
    }
    rows.push_back(std::move(row));
  }
  if (!compared) return rows;
  rows.push_back({"Largest distance between the boards", "", "", "", true});
  for (const CurveDistance& d : c.distances) {
    // The distance and its place share the difference cell; the two board cells stay empty.
    rows.push_back({d.label, "", "",
                    shown(FigureKind::Length, d.largest, units, false) + " at " +
                        shown(FigureKind::Position, d.position, units, false)});
  }
  return rows;
}

std::string compareTableText(const std::vector<CompareTableRow>& rows, bool withCompared) {
  std::string text =
      withCompared ? "Figure\tThis board\tCompared\tDifference\n" : "Figure\tThis board\n";
  for (const CompareTableRow& row : rows) {
    text += row.label + "\t" + row.current;
    if (withCompared) text += "\t" + row.compared + "\t" + row.difference;
    text += "\n";
  }
  return text;
}

}  // namespace kor::analysis
