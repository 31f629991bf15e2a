#pragma once
// A readable page about one board for the terminal: description, designer,
// lengths, the plan and foil stations, V, rails, fittings and the comment.
// Lengths in cm, angles in degrees.

#include <string>

#include "core/board/board_record.h"

namespace kor::tool {

std::string boardSummary(const board::BoardRecord& record);

}  // namespace kor::tool
