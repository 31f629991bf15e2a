/*
 * Turns a pointer pixel into the two status bar texts. The view scale gives centimetres, the
 * design mode chooses between width and height, and the units choose the conversion and number
 * format.
 */
#include "core/designer/position_readout.h"

#include <cmath>

#include "core/designer/design_mode.h"
#include "core/text/number_format.h"

namespace kor::designer {

PositionReadout positionReadout(double px, double py, const ViewScale& scale, int designMode,
                                units::DisplayUnits units) {
  const double position = positionFromTail(px, scale);
  const double height = signedHeight(py, scale);
  // Width ignores which side of the centre line the pointer is on; height keeps its sign.
  const double fromCentre = std::fabs(height);
  const bool plan = isPlanDrawingMode(designMode);
  if (units == units::DisplayUnits::Imperial) {
    return {text::formatNumber(position / 2.54, "###0.000") + "in from tail.",
            plan ? text::formatNumber(fromCentre * 0.7874015, "###0.000") + "in wide."
                 : text::formatNumber(height / 2.54, "###0.000") + "in above 0."};
  }
  return {text::formatNumber(position, "####0.00") + "cm from tail.",
          plan ? text::formatNumber(fromCentre * 2, "####0.00") + "cm wide."
               : text::formatNumber(height, "####0.00") + "cm above 0."};
}

}  // namespace kor::designer
