#pragma once
// "Measure": the board's dimensions at a position the user types.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/shapelib/board_measures.h"
#include "core/units/length_format.h"

namespace kor::designer {

// The input box: prompt, title and proposed text.
struct MeasurePrompt {
  std::string prompt;
  std::string title;
  std::string proposed;  // "12.00in" in imperial units, "30.0cm" in metric
};
MeasurePrompt measurePrompt(units::DisplayUnits units);

// The board's measures at a position x (cm from the tail). A figure that is
// not a number counts as 0 in the report and as "Error" in the watch window.
using BoardProbe = std::function<shapelib::BoardMeasures(float x)>;

// The probe over the geometry engine's compiled shape of `board`, which must
// outlive it: measuresAt, the one rule the manager and kor eval use too.
BoardProbe shapeLibraryProbe(board::BoardRecord& board);

struct MeasureOutcome {
  std::optional<Error> parseError;    // shown first; the position is then 0
  std::optional<Error> warning;       // the position is off the board: nothing was measured
  std::optional<std::string> report;  // the information box's text
};

// The title of the prompt and of the information box.
inline constexpr std::string_view kDimensionScanTitle = "Dimension Scan";

// Measures the board at the answer's position (a short length). An empty
// answer does nothing. Off the board (below 0 or beyond the foil length) the
// warning "This distance is behind or in front of board!" is given. Otherwise
// the report lists, as short lengths, the width, the thickness (deck - rocker),
// the rocker lift, the vee lift at the rail tuck, the rail tuck and the plan
// shape height, with the position as a long length; lines end in line feed
// and carriage return.
MeasureOutcome MeasureBoard(std::string_view answer, const board::BoardRecord& board,
                            std::string_view boardPath, units::DisplayUnits units,
                            const BoardProbe& probe);

}  // namespace kor::designer
