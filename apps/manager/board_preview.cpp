#include "apps/manager/board_preview.h"

#include <algorithm>

#include "apps/common/image_canvas.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_flat_areas.h"

namespace kor::qt {

PreviewLayout previewLayout(const manager::BoardFile& file, QSize size, const PreviewSwitches& on) {
  PreviewLayout layout;
  const double length = file.planLength();
  if (!(length > 0) || size.width() < 8) return layout;
  const shapelib::BoardShape shape(file.board);
  // What each drawing needs across the strip, in cm: the outline's full
  // width (both halves) and the foil's height from the zero line to the deck.
  double widest = 0, highest = 0;
  for (int i = 0; i <= 100; ++i) {
    const double x = shape.foilLength() * i / 100;
    widest = std::max(widest, 2 * shape.halfWidth(std::min(x, length)));
    highest = std::max(highest, shape.deck(x));
  }
  const double needed = (on.plan ? widest : 0) + (on.foil ? highest : 0);
  constexpr double kMargin = 10, kGap = 8;  // pixels
  const double room = size.height() - 2 * kMargin - (on.plan && on.foil ? kGap : 0);
  // The length fills the width unless the drawings would then overrun the
  // height, one above the other; the board is then centred across.
  layout.scale = (size.width() - 4) / length;
  if (needed > 0 && room > 0) layout.scale = std::min(layout.scale, room / needed);
  layout.xOffset = (size.width() - length * layout.scale) / 2;
  layout.planCentre = kMargin + widest / 2 * layout.scale;
  layout.planBottom = kMargin + widest * layout.scale;
  layout.foilZero = size.height() - kMargin;
  layout.foilTop = layout.foilZero - highest * layout.scale;
  return layout;
}

QImage drawBoardPreview(const manager::BoardFile& file, QSize size, const PreviewSwitches& on) {
  ImageCanvas canvas(size);
  canvas.clear();
  const PreviewLayout layout = previewLayout(file, size, on);
  if (!(layout.scale > 0)) return canvas.image();
  const shapelib::BoardShape shape(file.board);
  shapelib::CurveDrawOptions options;
  options.antialias = on.antialias;
  if (on.plan) {
    canvas.setWindowOrigin(-layout.xOffset, -layout.planCentre);
    shapelib::drawPlanFlatAreas(canvas, shape, layout.scale, layout.scale, true);
    shapelib::drawPlan(canvas, shape, layout.scale, layout.scale, options);
  }
  if (on.foil) {
    canvas.setWindowOrigin(-layout.xOffset, -layout.foilZero);
    shapelib::drawFoilFlatAreas(canvas, shape, layout.scale, layout.scale);
    shapelib::drawDeck(canvas, shape, layout.scale, layout.scale, options);
    shapelib::drawRocker(canvas, shape, layout.scale, layout.scale, options);
  }
  return canvas.image();
}

}  // namespace kor::qt
