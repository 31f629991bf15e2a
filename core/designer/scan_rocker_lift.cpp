/*
 * Turns the typed answer of the rocker scan into a lift in cm and puts the scan's outcome into a
 * sentence in the user's display units.
 */
#include "core/designer/scan_rocker_lift.h"

#include "core/text/number_format.h"
#include "core/units/length_parse.h"

namespace kor::designer {

ScanLift readScanLift(std::string_view answer) {
  ScanLift scan;
  if (answer.empty()) return scan;
  float lift = 0;
  if (auto parsed = units::ParseLength(answer, units::ParseContext::Short)) {
    lift = *parsed;
  } else {
    scan.parseError = parsed.error();
  }
  // A failed parse left lift at 0, so a bad answer, zero and a negative length all give no lift;
  // parseError alone tells them apart.
  if (lift > 0) scan.lift = lift;
  return scan;
}

std::string scanReport(float lift, float x, units::DisplayUnits units) {
  const auto text = [units](double cm) {
    return units == units::DisplayUnits::Imperial ? text::formatNumber(cm / 2.54, "###0.000") + "in"
                                                  : text::formatNumber(cm, "###0.000") + "cm";
  };
  if (x != -1) return "The rocker line crosses " + text(lift) + " At " + text(x) + "from tail.";
  return "The rocker line does not appear to go above " + text(lift) + ".";
}

}  // namespace kor::designer
