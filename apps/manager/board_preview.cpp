/*
 * Draws a board's plan and foil into an image at one common scale. The scale and the side margin
 * are worked out first, then each part moves the window origin to its own place and draws its flat
 * areas before its curves.
 */
#include "apps/manager/board_preview.h"

#include <algorithm>

#include "apps/common/image_canvas.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_flat_areas.h"

namespace kor::qt {

QImage drawBoardPreview(const manager::BoardFile& file, QSize size, const PreviewSwitches& on) {
  ImageCanvas canvas(size);
  canvas.clear();
  const double length = file.planLength();
  // Written as a negation so that a NaN length is refused along with zero and negative ones; the
  // cleared picture is returned.
  if (!(length > 0) || size.width() < 8) return canvas.image();
  // The length fills the width unless the plan's widest point would then
  // overrun the height; the board is then centred across.
  const double widest =
      *std::max_element(file.board.PlanWidth.begin(), file.board.PlanWidth.begin() + 5);
  double xScale = (size.width() - 4) / length;  // pixels per cm
  // For a 404 x 100 picture, a 200 cm board gives 400 / 200 = 2 pixels per cm. At 50 cm wide it
  // would need 100 pixels where 80 are allowed, so the scale drops to 1.6 and xOffset becomes (404
  // - 320) / 2 = 42.
  if (on.plan && widest * xScale > size.height() - 20) xScale = (size.height() - 20) / widest;
  const double yScale = xScale;  // square pixels
  const double xOffset = (size.width() - length * xScale) / 2;
  const shapelib::BoardShape shape(file.board);
  shapelib::CurveDrawOptions options;
  options.antialias = on.antialias;
  if (on.plan) {
    canvas.setWindowOrigin(-xOffset, -(file.board.PlanWidth[2] / 2.0 * yScale) - 10);
    shapelib::drawPlanFlatAreas(canvas, shape, xScale, yScale, true);
    shapelib::drawPlan(canvas, shape, xScale, yScale, options);
  }
  if (on.foil) {
    canvas.setWindowOrigin(-xOffset, 10 - size.height());
    shapelib::drawFoilFlatAreas(canvas, shape, xScale, yScale);
    shapelib::drawDeck(canvas, shape, xScale, yScale, options);
    shapelib::drawRocker(canvas, shape, xScale, yScale, options);
  }
  return canvas.image();
}

}  // namespace kor::qt
