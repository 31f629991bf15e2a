/*
 * Sets up and paints a small tool button of fixed size with its own frame and solid arrow. The
 * constructor settles direction, size and hover tracking; from then on paintEvent chooses the
 * colours from the enabled, pressed and hover states, while QToolButton still handles clicks and
 * auto repeat.
 */
#include "apps/designer/editing/spinner_button.h"

#include <QPainter>
#include <QPolygonF>

namespace kor::designer {
namespace {

// The designer's palette (see designer_style.cpp).
const QColor kFace(0xee, 0xf2, 0xf7);
const QColor kFaceHover(0xe3, 0xf2, 0xfd);
const QColor kFacePressed(0xc9, 0xe0, 0xf8);
const QColor kFaceDisabled(0xf4, 0xf6, 0xf9);
const QColor kEdge(0xa9, 0xb4, 0xc0);
const QColor kEdgeDisabled(0xd5, 0xdb, 0xe2);
const QColor kArrow(0x34, 0x49, 0x5e);
const QColor kArrowHover(0x0d, 0x47, 0xa1);
const QColor kArrowDisabled(0xa0, 0xaa, 0xb4);

}  // namespace

SpinnerButton::SpinnerButton(Qt::ArrowType arrow, QWidget* parent) : QToolButton(parent) {
  setArrowType(arrow);
  setAccessibleName(arrow == Qt::UpArrow ? "Step up" : "Step down");
  setFixedSize(kWidth, kHeight);
  // Makes Qt repaint when the mouse enters or leaves, which the hover colours depend on.
  setAttribute(Qt::WA_Hover);
  // A click must not take the focus from the box being edited, since losing it would drop the
  // box's selection.
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
}

void SpinnerButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool up = arrowType() == Qt::UpArrow;
  const bool enabled = isEnabled();
  const bool hover = enabled && underMouse();
  QColor face = kFace;
  // Disabled wins over pressed, and pressed over hover.
  if (!enabled) {
    face = kFaceDisabled;
  } else if (isDown()) {
    face = kFacePressed;
  } else if (hover) {
    face = kFaceHover;
  }
  const int w = width();
  const int h = height();
  painter.fillRect(rect(), face);

  painter.setPen(enabled ? kEdge : kEdgeDisabled);
  painter.drawLine(0, 0, 0, h - 1);
  painter.drawLine(w - 1, 0, w - 1, h - 1);
  if (up) {
    painter.drawLine(0, 0, w - 1, 0);
  } else {
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, h - 1, w - 1, h - 1);
  }

  // A solid triangle, 7 pixels wide and 4 high, in the middle of the face:
  // rows of 1, 3, 5 and 7 pixels drawn as lines so it stays crisp.
  const QColor arrow = !enabled ? kArrowDisabled : hover ? kArrowHover : kArrow;
  painter.setPen(arrow);
  // At 14 by 9 pixels the centre is column 6. The inside is 8 rows for the up half and 7 for the
  // down half, and the integer division gives a top of 3 for both, so either arrow covers rows 3
  // to 6.
  const int centre = (w - 1) / 2;
  const int inside = up ? h - 1 : h - 2;  // rows between the edges
  const int top = 1 + (inside - 4 + 1) / 2;
  for (int row = 0; row < 4; ++row) {
    // Half widths run 0, 1, 2, 3 for the up arrow and 3, 2, 1, 0 for the down arrow.
    const int half = up ? row : 3 - row;
    painter.drawLine(centre - half, top + row, centre + half, top + row);
  }
}

}  // namespace kor::designer
