/*
 * Paints the design view's cursors in code and hands them out by shape. pointerCursor() builds the
 * three fixed shapes at its first call and each slide arrow when its 5° step is first asked for,
 * then keeps them for the rest of the run. The builders hand a figure to paintPointer(), which
 * runs it on one pixmap in white and then in black. Pixmaps need a running QGuiApplication, so the
 * first call must wait until it exists.
 */
#include "apps/designer/editing/view_pointers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <map>

namespace kor::designer {

namespace {

constexpr int kSize = 32;
// Pixels run from 0 to 31, so 15 is the first of the two middle ones. Its own middle is 15.5,
// which is why the diamond and the arrow heads are laid out about kCentre + 0.5.
constexpr int kCentre = 15;  // the hot spot of every shape

// Each figure is drawn twice: a wide white halo, then the black figure on
// it, so the pointer shows on the white view and on the black curves alike.
template <class Figure>
QPixmap paintPointer(Figure&& figure) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const bool halo : {true, false}) {
    figure(painter, halo ? QColor(Qt::white) : QColor(Qt::black), halo);
  }
  return pixmap;
}

QPen pen(const QColor& colour, int width) {
  QPen p(colour, width);
  // A square cap carries the stroke half its width past each end, so the wider halo also frames
  // the ends of the black line and not just its sides.
  p.setCapStyle(Qt::SquareCap);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

QCursor thinCrossHair() {
  return QCursor(paintPointer([](QPainter& p, const QColor& colour, bool halo) {
                   p.setPen(pen(colour, halo ? 3 : 1));
                   // A gap at the centre keeps the hot spot's pixel visible.
                   p.drawLine(kCentre, 3, kCentre, kCentre - 3);
                   p.drawLine(kCentre, kCentre + 3, kCentre, kSize - 4);
                   p.drawLine(3, kCentre, kCentre - 3, kCentre);
                   p.drawLine(kCentre + 3, kCentre, kSize - 4, kCentre);
                 }),
                 kCentre, kCentre);
}

QCursor boldCrossHair() {
  return QCursor(paintPointer([](QPainter& p, const QColor& colour, bool halo) {
                   p.setPen(pen(colour, halo ? 4 : 2));
                   // These arms stop at 10 and start again at 20, leaving room for the diamond,
                   // which spans 11.5 to 19.5.
                   p.drawLine(kCentre, 1, kCentre, kCentre - 5);
                   p.drawLine(kCentre, kCentre + 5, kCentre, kSize - 2);
                   p.drawLine(1, kCentre, kCentre - 5, kCentre);
                   p.drawLine(kCentre + 5, kCentre, kSize - 2, kCentre);
                   const QPolygonF diamond{{kCentre + 0.5, kCentre - 3.5},
                                           {kCentre + 4.5, kCentre + 0.5},
                                           {kCentre + 0.5, kCentre + 4.5},
                                           {kCentre - 3.5, kCentre + 0.5}};
                   p.setPen(pen(colour, halo ? 3 : 1));
                   p.setBrush(Qt::NoBrush);
                   p.drawPolygon(diamond);
                 }),
                 kCentre, kCentre);
}

QCursor resizeBar() {
  return QCursor(paintPointer([](QPainter& p, const QColor& colour, bool halo) {
                   p.setPen(pen(colour, halo ? 3 : 1));
                   p.setBrush(colour);
                   // The bar the view's edge is taken by.
                   p.drawRect(4, kCentre - 1, kSize - 9, 2);
                   // The shaft and the two arrow heads.
                   p.drawLine(kCentre, 6, kCentre, kCentre - 3);
                   p.drawLine(kCentre, kCentre + 3, kCentre, kSize - 7);
                   const QPolygonF up{{kCentre - 4.0, 7}, {kCentre + 5.0, 7}, {kCentre + 0.5, 2}};
                   const QPolygonF down{{kCentre - 4.0, kSize - 8.0},
                                        {kCentre + 5.0, kSize - 8.0},
                                        {kCentre + 0.5, kSize - 3.0}};
                   p.drawPolygon(up);
                   p.drawPolygon(down);
                 }),
                 kCentre, kCentre);
}

// A double arrow through the hot spot along the line, with the handle's
// diamond at its centre.
QCursor slideArrow(int degrees) {
  return QCursor(paintPointer([degrees](QPainter& p, const QColor& colour, bool halo) {
                   // Slanted lines would show steps without smoothing; the upright figures keep
                   // the setting off for sharp edges.
                   p.setRenderHint(QPainter::Antialiasing, true);
                   p.translate(kCentre + 0.5, kCentre + 0.5);
                   p.rotate(-degrees);  // the view's y axis points down
                   p.setPen(pen(colour, halo ? 4 : 2));
                   p.drawLine(QPointF(-12, 0), QPointF(-5, 0));
                   p.drawLine(QPointF(5, 0), QPointF(12, 0));
                   p.setBrush(colour);
                   p.setPen(pen(colour, halo ? 3 : 1));
                   p.drawPolygon(QPolygonF{{-14.5, 0}, {-9.5, -4}, {-9.5, 4}});
                   p.drawPolygon(QPolygonF{{14.5, 0}, {9.5, -4}, {9.5, 4}});
                   p.setBrush(Qt::NoBrush);
                   p.drawPolygon(QPolygonF{{0, -4}, {4, 0}, {0, 4}, {-4, 0}});
                 }),
                 kCentre, kCentre);
}

}  // namespace

int slidePointerStep(double slideDegrees) {
  // Rounds to the nearest multiple of 5, halves away from zero: 37.4 gives 7 and so 35, 37.5 gives
  // 8 and so 40. Nothing is wrapped, so 0 and 180 are separate steps.
  return 5 * static_cast<int>(std::lround(slideDegrees / 5));
}

const QCursor& pointerCursor(designer::PointerShape shape, double slideDegrees) {
  static const QCursor kCrossHair = thinCrossHair();
  static const QCursor kHandle = boldCrossHair();
  static const QCursor kResize = resizeBar();
  // Inserting into a std::map moves no element, so references handed out earlier stay valid as
  // further steps are added.
  static std::map<int, QCursor> slides;
  switch (shape) {
    case designer::PointerShape::SlideHandle: {
      const int step = slidePointerStep(slideDegrees);
      auto found = slides.find(step);
      if (found == slides.end()) found = slides.emplace(step, slideArrow(step)).first;
      return found->second;
    }
    case designer::PointerShape::Handle:
      return kHandle;
    case designer::PointerShape::ResizeBar:
      return kResize;
    // Goes to the return below, which also serves a value that matches no case.
    case designer::PointerShape::CrossHair:
      break;
  }
  return kCrossHair;
}

}  // namespace kor::designer
