/*
 * Answers a typed position with a text report of the board's dimensions there. MeasureBoard parses
 * the answer, checks it against the foil length, asks the probe for the figures and formats them
 * in the display units. The figures reach it only through the probe, which shapeLibraryProbe ties
 * to the compiled shape.
 */
#include "core/designer/measure_board.h"

#include <cmath>

#include "core/shapelib/shape_cache.h"
#include "core/units/length_parse.h"

namespace kor::designer {

MeasurePrompt measurePrompt(units::DisplayUnits units) {
  return {
      "Please enter the position, from the tail, that you wish to examine. You must enter the "
      "units, either 'cm' or 'in'.",
      std::string(kDimensionScanTitle),
      units == units::DisplayUnits::Imperial ? "12.00in" : "30.0cm"};
}

BoardProbe shapeLibraryProbe(board::BoardRecord& board) {
  return [&board](float x) { return shapelib::measuresAt(shapelib::compiledShape(board), x); };
}

namespace {

// Catches infinities as well as NaN before a figure is formatted.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

MeasureOutcome MeasureBoard(std::string_view answer, const board::BoardRecord& board,
                            std::string_view boardPath, units::DisplayUnits units,
                            const BoardProbe& probe) {
  MeasureOutcome outcome;
  if (answer.empty()) return outcome;

  float x = 0;
  if (auto parsed = units::ParseLength(answer, units::ParseContext::Short)) {
    x = *parsed;
  } else {
    // There is no return here: x stays 0, so an unreadable answer can give both this error and a
    // report for the tail.
    outcome.parseError = parsed.error();
  }
  // Both ends count as on the board: with a foil length of 200, positions 0 and 200 are measured
  // and 200.5 is refused.
  if (x > board.FoilPosition[board::kFoilBow] || x < 0) {
    outcome.warning = Error{"This distance is behind or in front of board!", "Warning"};
    return outcome;
  }

  shapelib::BoardMeasures m;
  // Calling an empty std::function would throw, so without a probe m keeps its defaults.
  if (probe) m = probe(x);
  const auto shortLength = [units](double cm) {
    return units::FormatLength(units, units::LengthKind::Short, cm);
  };
  const std::string newLine = "\n\r";
  std::string text = " At " + units::FormatLength(units, units::LengthKind::Long, x) +
                     " from the tail the dimensions" + newLine;
  text += "of the board called '" + std::string(boardPath) + "' are:" + newLine;
  text += newLine;
  text += "Width=" + shortLength(finiteOrZero(m.width)) + newLine;
  text += "Thickness=" + shortLength(finiteOrZero(m.thickness)) + newLine;
  text += "Rocker Lift=" + shortLength(finiteOrZero(m.rocker)) + newLine;
  text += "Vee lift at rail tuck=" + shortLength(finiteOrZero(m.veeLift)) + newLine;
  text += "Rail tuck= " + shortLength(finiteOrZero(m.railTuck)) + newLine;
  text += "Plan Shape Height=" + shortLength(finiteOrZero(m.planShapeHeight));
  outcome.report = std::move(text);
  return outcome;
}

}  // namespace kor::designer
