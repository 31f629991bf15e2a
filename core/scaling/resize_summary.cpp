/*
 * Formats the same four figures for two boards through one helper, then pairs them by index and
 * reports those whose texts differ.
 */
#include "core/scaling/resize_summary.h"

#include <array>
#include <utility>

#include "core/shapelib/volume_library.h"
#include "core/text/number_format.h"

namespace kor::scaling {
namespace {

// The shown figures of a board, in the summary's order.
std::array<std::pair<const char*, std::string>, 4> figures(board::BoardRecord board,
                                                           units::DisplayUnits units) {
  const auto shortLength = [units](double cm) {
    return units::FormatLength(units, units::LengthKind::Short, cm);
  };
  // The length is the plan outline's bow position, which can differ from the foil length when a
  // board is scaled in 2D mode.
  return {{{"Length", units::FormatPanelLength(units, board.PlanPosition[board::kPlanBow])},
           {"Width", shortLength(board.PlanWidth[2])},
           {"Thickness", shortLength(board.FoilThickness[2])},
           {"Volume", text::formatNumber(shapelib::QuickVolume(board), "##0.0") + " litres"}}};
}

}  // namespace

std::string resizeSummary(const board::BoardRecord& before, const board::BoardRecord& after,
                          units::DisplayUnits units) {
  const auto was = figures(before, units);
  const auto now = figures(after, units);
  std::string text;
  for (std::size_t k = 0; k < was.size(); ++k) {
    // Compares the shown texts, not the numbers: volumes of 30.01 and 30.04 litres both read 30.0
    // and give no line.
    if (was[k].second == now[k].second) continue;
    text += std::string(was[k].first) + ": " + was[k].second + " -> " + now[k].second + "\n";
  }
  if (text.empty()) return "The board's length, width, thickness and volume are as they were.";
  // Drops the last line's newline; text is not empty here, so size() - 1 cannot wrap.
  return "The board was resized:\n" + text.substr(0, text.size() - 1);
}

}  // namespace kor::scaling
