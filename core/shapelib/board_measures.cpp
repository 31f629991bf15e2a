#include "core/shapelib/board_measures.h"

#include <cmath>
#include <numbers>

namespace kor::shapelib {

BoardMeasures measuresAt(const BoardShape& shape, double x) {
  BoardMeasures m;
  m.x = x;
  // halfWidth(x) maps the foil position onto the outline's own positions, so
  // the width is taken where the deck and the rocker are.
  m.halfWidth = shape.halfWidth(x);
  m.width = 2 * m.halfWidth;
  m.deck = shape.deck(x);
  m.rocker = shape.rocker(x);
  m.thickness = m.deck - m.rocker;
  m.vAngleDegrees = shape.vAngleDegrees(x);
  m.rail = shape.rail(x);
  const double tuck = m.rail.B[0];
  m.veeLift = tuck * m.halfWidth * std::tan(m.vAngleDegrees * std::numbers::pi / 180);
  m.railTuck = (1 - tuck) * m.halfWidth;
  m.planShapeHeight =
      (m.rail.B[2] + m.rail.A[2]) / 2.0 * (m.deck - (m.rocker + m.veeLift)) + m.veeLift;
  return m;
}

}  // namespace kor::shapelib
