#pragma once
// "Measure Board": what the selected board measures at a position the user
// types, from the tail.

#include <optional>
#include <string>
#include <string_view>

#include "core/manager/board_file.h"
#include "core/result.h"
#include "core/units/length_format.h"

namespace kor::manager {

inline constexpr std::string_view kScanTitle = "Dimension Scan";
inline constexpr std::string_view kScanPrompt =
    "Please enter the position, from the tail, that you wish to examine.\r\nYou must enter the "
    "units, either 'cm' or 'in'.";

// "30.0cm" in metric units, "12.00in" in imperial.
std::string_view proposedPosition(units::DisplayUnits units);

// The position typed: a bare number in the display units, a length with its
// own unit read by the length parser, or a percentage of the plan length
// ("50%"). Unreadable text is the parser's error with the reason in words.
Result<float> readScanPosition(std::string_view answer, const BoardFile& file,
                               units::DisplayUnits units);

// The furthest position that can be asked: the board's end, or the length
// as the grid shows it when that rounds beyond the end.
double scanLimit(const BoardFile& file, units::DisplayUnits units);

struct ScanOutcome {
  std::optional<Error> error;         // the answer is not a length, or off the board
  std::optional<std::string> report;  // the information box's text, lines ending in CR LF
};

// Nothing at all for an empty answer. Off the board (below 0 or beyond
// scanLimit): "This distance is behind or in front of board!" titled
// "Measurement Warning". Otherwise the report: width, thickness, rocker lift,
// V lift at the rail tuck, plan shape height and the board's volume.
ScanOutcome scanBoard(std::string_view answer, const BoardFile& file, units::DisplayUnits units);

}  // namespace kor::manager
