#pragma once
// The status bar's read-outs of the pointer position over the design view.

#include <string>

#include "core/designer/view_scale.h"
#include "core/units/length_format.h"

namespace kor::designer {

struct PositionReadout {
  std::string fromTail;  // the "FromTail" panel
  std::string wide;      // the "Wide" panel: the full width in plan, the height otherwise
  bool operator==(const PositionReadout&) const = default;
};

// For the pointer at view pixel (px, py): the position from the tail and, in
// the plan modes, the full width at the pointer (twice its distance from the
// centre line), in the other modes its height above the zero line. Metric
// "####0.00" + "cm from tail.", "cm wide.", "cm above 0."; imperial
// "###0.000" + "in from tail.", "in wide.", "in above 0.".
PositionReadout positionReadout(double px, double py, const ViewScale& scale, int designMode,
                                units::DisplayUnits units);

}  // namespace kor::designer
