/*
 * Draws one picture per call on a fixed 160 by 120 canvas: a board outline first, then red arrows
 * over it. dimensionPicture() picks the outline by dimension and gives arrow() end points in the
 * same pixel coordinates the outlines use, so a changed outline needs its arrows moved as well.
 */
#include "apps/designer/resize/dimension_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace kor::designer {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

void arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  for (const auto& [tip, back] : {std::pair{from, to}, std::pair{to, from}}) {
    // d runs 8 pixels from the tip along the shaft and n is 4 pixels across it. From (20, 104) to
    // (145, 104) the first head gets d = (8, 0), n = (0, 4) and the corners (20, 104), (28, 108)
    // and (28, 100). The two ends must differ, as their distance is the divisor.
    const QPointF d = (back - tip) / std::hypot(back.x() - tip.x(), back.y() - tip.y()) * 8;
    const QPointF n(-d.y() / 2, d.x() / 2);
    p.drawPolygon(QPolygonF({tip, tip + d + n, tip + d - n}));
  }
}

// A board outline seen from above, the nose to the right.
QPainterPath planOutline() {
  QPainterPath path;
  path.moveTo(20, 48);
  path.cubicTo(60, 30, 110, 32, 145, 60);
  path.cubicTo(110, 88, 60, 90, 20, 72);
  path.closeSubpath();
  return path;
}

// The board from the side: the deck above, the rocker below.
QPainterPath sideOutline() {
  QPainterPath path;
  path.moveTo(15, 62);
  path.cubicTo(50, 50, 110, 50, 148, 40);
  path.cubicTo(110, 68, 50, 76, 15, 70);
  path.closeSubpath();
  return path;
}

}  // namespace

QPixmap dimensionPicture(scaling::ScaleDimension dimension) {
  QPixmap picture(kWidth, kHeight);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(235, 225, 200));
  const bool plan =
      dimension == scaling::ScaleDimension::Length || dimension == scaling::ScaleDimension::Width;
  p.drawPath(plan ? planOutline() : sideOutline());
  p.setPen(QPen(QColor(200, 30, 30), 1.5));
  p.setBrush(QColor(200, 30, 30));
  switch (dimension) {
    case scaling::ScaleDimension::Length:
      arrow(p, {20, 104}, {145, 104});
      break;
    case scaling::ScaleDimension::Width:
      arrow(p, {75, 30}, {75, 90});
      break;
    case scaling::ScaleDimension::Thickness:
      arrow(p, {70, 30}, {70, 90});
      break;
    case scaling::ScaleDimension::Rocker:
      p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
      p.drawLine(QPointF(10, 100), QPointF(155, 100));
      // Back to the solid red pen, or the arrows would come out grey and dashed.
      p.setPen(QPen(QColor(200, 30, 30), 1.5));
      arrow(p, {148, 100}, {148, 42});
      arrow(p, {17, 100}, {17, 72});
      break;
  }
  return picture;
}

}  // namespace kor::designer
