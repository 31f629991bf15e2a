#include "core/printing/printout_header.h"

#include "core/shapelib/board_shape.h"
#include "core/shapelib/shape_library.h"

namespace kor::printing {
namespace {

using units::DisplayUnits;
using units::FormatLength;
using units::LengthKind;

DimensionLine both(std::string label, LengthKind kind, double cm) {
  DimensionLine line;
  line.label = std::move(label);
  line.metric = FormatLength(DisplayUnits::Metric, kind, cm);
  line.imperial = FormatLength(DisplayUnits::Imperial, kind, cm);
  return line;
}

// Formats each value on its own through both, then puts the second one's texts in the line's
// second set of columns. Both values are formatted as LengthKind::Short.
DimensionLine pair(std::string label, double cm, std::string label2, double cm2) {
  DimensionLine line = both(std::move(label), LengthKind::Short, cm);
  const DimensionLine second = both(std::move(label2), LengthKind::Short, cm2);
  line.label2 = second.label;
  line.metric2 = second.metric;
  line.imperial2 = second.imperial;
  return line;
}

}  // namespace

std::string printoutTitle(PrintoutKind kind) {
  switch (kind) {
    case PrintoutKind::PlanTemplate:
      return "Plan Shape Template of ";
    case PrintoutKind::FoilTemplate:
      return "Foil Profile Template of ";
    case PrintoutKind::FullDetails:
      return "Full Data Printout of ";
  }
  // Reached only by a value outside the enumeration; the header's title is then the file name
  // alone.
  return {};
}

PrintoutHeader printoutHeader(PrintoutKind kind, board::BoardRecord& board,
                              const HeaderOptions& options) {
  PrintoutHeader header;
  header.title = printoutTitle(kind) + options.fileName;
  header.lines = {"Designed by " + board::designerName(board),
                  "Description: " + board::getText(board.BoardName),
                  "Spooled at " + options.spooledAt};
  const double planLength = board.PlanPosition[4];
  const double foilLength = board.FoilPosition[5];
  // A foil template is drawn along the foil, so its length is the foil's.
  header.dimensions.push_back(both("Length", LengthKind::Long,
                                   kind == PrintoutKind::FoilTemplate ? foilLength : planLength));
  // The tail and nose figures are taken at the board's own tail and nose
  // stations, where the template's drawing writes its measures, so the
  // header and the drawing agree.
  const shapelib::BoardShape shape(board);
  if (kind == PrintoutKind::PlanTemplate) {
    header.dimensions.push_back(both("Width", LengthKind::Short, board.PlanWidth[2]));
    if (options.relativeMid) {
      header.dimensions.push_back(
          both("Wide Point", LengthKind::Short, board.PlanPosition[2] - planLength / 2));
    } else {
      // The mid box's percentage of the plan length: one value only.
      DimensionLine wide;
      wide.label = "Wide Point";
      wide.metric = FormatLength(options.units, LengthKind::PlanPercent, board.PlanPosition[2],
                                 planLength, foilLength);
      header.dimensions.push_back(wide);
    }
    const auto fullWidth = [&](double x) {
      return 2.0 * shapelib::PLANFUNC(board, static_cast<float>(x));
    };
    header.dimensions.push_back(
        both("Tail Width", LengthKind::Short, fullWidth(shape.planStation(1))));
    header.dimensions.push_back(
        both("Nose Width", LengthKind::Short, fullWidth(shape.planStation(3))));
    header.dimensions.push_back(both("Squash Tail", LengthKind::Short, board.PlanWidth[0]));
  } else if (kind == PrintoutKind::FoilTemplate) {
    const auto rocker = [&](double x) {
      return shapelib::ROCKERFUNC(board, static_cast<float>(x));
    };
    const auto thickness = [&](double x) {
      return shapelib::DECKFUNC(board, static_cast<float>(x)) - rocker(x);
    };
    const double tail = shape.foilStation(1), nose = shape.foilStation(4);
    header.dimensions.push_back(
        pair("Stern Lift", board.FoilLift[0], "Stern Thickness", board.FoilThickness[0]));
    header.dimensions.push_back(pair("Tail Lift", rocker(tail), "Tail Thickness", thickness(tail)));
    // Where the rocker touches zero, from the middle of the foil: named as a
    // point like the plan's "Wide Point", so an offset tailwards never reads
    // as a negative lift.
    DimensionLine zero = pair("Zero Lift Point", board.FoilPosition[2] - foilLength / 2,
                              "Mid Thickness", board.FoilThickness[2]);
    if (!options.relativeMid) {
      zero.metric = FormatLength(options.units, LengthKind::FoilPercent, board.FoilPosition[2],
                                 planLength, foilLength);
      zero.imperial.clear();
    }
    header.dimensions.push_back(zero);
    header.dimensions.push_back(pair("Nose Lift", rocker(nose), "Nose Thickness", thickness(nose)));
    header.dimensions.push_back(
        pair("Bow Lift", board.FoilLift[5], "Bow Thickness", board.FoilThickness[5]));
  }
  return header;
}

}  // namespace kor::printing
