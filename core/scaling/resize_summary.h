#pragma once
// What a resize changed, for the message the resize wizard ends with: the
// board's main figures before and after, in the display units.

#include <string>

#include "core/board/board_record.h"
#include "core/units/length_format.h"

namespace kor::scaling {

// One line per figure that changed ("Length: 6ft 0.0in -> 6ft 2.0in"), of
// the length, mid width, mid thickness and volume, each as the panels and the
// status bar show it; a figure whose shown value did not change is left out,
// and with none changed the text says so.
std::string resizeSummary(const board::BoardRecord& before, const board::BoardRecord& after,
                          units::DisplayUnits units);

}  // namespace kor::scaling
