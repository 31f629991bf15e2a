#pragma once
// "Scan": where the rocker line reaches a lift the user types.

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/units/length_format.h"

namespace kor::designer {

// The input box asking for the lift; title "Dimension Scan".
inline constexpr std::string_view kScanPrompt =
    "Enter the lift you want to scan for (remember to include the 'cm' or 'in').";
inline constexpr std::string_view kScanProposed = "2.0cm";
// Asked next, with Yes, No and Cancel: Yes scans in front of the mid point.
inline constexpr std::string_view kScanQuestion = "Do you wish to scan forward of the mid point?";

struct ScanLift {
  std::optional<Error> parseError;  // shown first; the lift is then 0
  std::optional<float> lift;        // cm; nullopt ends the command (empty, 0 or less)
};
ScanLift readScanLift(std::string_view answer);

// The information box after the scan: x is the position the scan reached, -1
// when the rocker never reaches the lift.
std::string scanReport(float lift, float x, units::DisplayUnits units);

}  // namespace kor::designer
