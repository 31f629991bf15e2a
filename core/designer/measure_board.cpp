#include "core/designer/measure_board.h"

#include <cmath>
#include <numbers>

#include "core/shapelib/board_shape.h"
#include "core/shapelib/shape_library.h"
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
  BoardProbe probe;
  probe.deck = [&board](float x) { return std::optional(shapelib::DECKFUNC(board, x)); };
  probe.rocker = [&board](float x) { return std::optional(shapelib::ROCKERFUNC(board, x, 0)); };
  // x is along the board from the tail, as for the deck and the rocker: in 2D
  // scale mode the outline's own positions run along the rocker line, so the
  // width is taken where the board's x lies on it (as kor eval and the file
  // manager take it), not at the plan position of the same number.
  probe.halfWidth = [&board](float x) {
    return std::optional(static_cast<float>(shapelib::BoardShape(board).halfWidth(x)));
  };
  probe.railProfile = [&board](float x) {
    board::RailShape shape;
    shapelib::RailProfile(board, x, shape);
    return std::optional(shape);
  };
  probe.vAngle = [&board](float x) { return std::optional(shapelib::V_FUNC(board, x)); };
  return probe;
}

namespace {

float value(const std::function<std::optional<float>(float)>& f, float x) {
  if (!f) return 0;
  return f(x).value_or(0.0f);
}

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
    outcome.parseError = parsed.error();
  }
  if (x > board.FoilPosition[board::kFoilBow] || x < 0) {
    outcome.warning = Error{"This distance is behind or in front of board!", "Warning"};
    return outcome;
  }

  const double deck = value(probe.deck, x);
  const double rocker = value(probe.rocker, x);
  const double half = value(probe.halfWidth, x);
  board::RailShape rail{};
  if (probe.railProfile) rail = probe.railProfile(x).value_or(board::RailShape{});
  // V_FUNC gives degrees.
  const double vAngle = value(probe.vAngle, x) * std::numbers::pi / 180;

  const double width = 2 * half;
  const double thickness = deck - rocker;
  const double tuck = rail.B[0];
  const double veeLift = tuck * half * std::tan(vAngle);
  const double railTuck = (1 - tuck) * half;
  const double planShapeHeight =
      (rail.B[2] + rail.A[2]) / 2.0 * (deck - (rocker + veeLift)) + veeLift;

  const auto shortLength = [units](double cm) {
    return units::FormatLength(units, units::LengthKind::Short, cm);
  };
  const std::string newLine = "\n\r";
  std::string text = " At " + units::FormatLength(units, units::LengthKind::Long, x) +
                     " from the tail the dimensions" + newLine;
  text += "of the board called '" + std::string(boardPath) + "' are:" + newLine;
  text += newLine;
  text += "Width=" + shortLength(width) + newLine;
  text += "Thickness=" + shortLength(thickness) + newLine;
  text += "Rocker Lift=" + shortLength(rocker) + newLine;
  text += "Vee lift at rail tuck=" + shortLength(veeLift) + newLine;
  text += "Rail tuck= " + shortLength(railTuck) + newLine;
  text += "Plan Shape Height=" + shortLength(planShapeHeight);
  outcome.report = std::move(text);
  return outcome;
}

}  // namespace kor::designer
