#pragma once
// The drawing of a full-size template, at 1:1 in millimetres of board, y up:
// the half outline on its stringer line, the deck and rocker lines over their
// base line, or the five rail-station sections stacked one above the other.
// Stations are short ticks across the lines, each with a label. The figure
// knows nothing of paper; full_size_layout tiles it over sheets.

#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/units/length_format.h"

namespace kor::printing {

enum class FullSizeKind { Plan, Foil, Sections };

// Half the length of a station tick, each side of its line, mm.
inline constexpr double kTickHalfLength = 3.0;

struct FigureLabel {
  canvas::Point at;  // the text's bottom-left corner, mm; bottom-right when endsAt
  std::string text;
  bool endsAt = false;
};

struct FullSizeFigure {
  // The lines to trace (outline, stringer, deck, rocker, base lines).
  std::vector<std::vector<canvas::Point>> lines;
  // Station ticks, each a straight stroke across a line.
  std::vector<std::vector<canvas::Point>> ticks;
  std::vector<FigureLabel> labels;
  // The box every line and tick lies in, mm (labels may reach beyond).
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// "Full Size Plan Template", "Full Size Foil Template", "Full Size Sections Template".
std::string fullSizeKindName(FullSizeKind kind);

// The figure of the board; station labels show lengths in the units.
FullSizeFigure fullSizeFigure(FullSizeKind kind, const board::BoardRecord& board,
                              units::DisplayUnits units);

}  // namespace kor::printing
