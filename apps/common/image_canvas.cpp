/*
 * Draws the core canvas's figures onto a QImage and keeps a record of which pixels were touched.
 * Each draw method passes paint a drawing function and the figure's bounds; paint sets up a fresh
 * painter from the canvas state, draws, and adds the enlarged bounds to m_drawn. A view collects
 * that region with takeDrawnArea, which empties it. Callers work in canvas pixels, while the image
 * and the region are in device pixels, m_scale times as many.
 */
#include "apps/common/image_canvas.h"

#include "apps/common/canvas_style.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kor::qt {
namespace {

QRectF bounding(std::span<const kor::canvas::Point> points) {
  if (points.empty()) return {};
  double left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (auto pt : points) {
    left = std::min(left, pt.x);
    right = std::max(right, pt.x);
    top = std::min(top, pt.y);
    bottom = std::max(bottom, pt.y);
  }
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace

ImageCanvas::ImageCanvas(QSize size, double scale)
    : m_image(size * scale, QImage::Format_RGB32), m_scale(scale) {
  m_image.fill(Qt::white);
}

int ImageCanvas::width() const { return static_cast<int>(std::lround(m_image.width() / m_scale)); }

int ImageCanvas::height() const {
  return static_cast<int>(std::lround(m_image.height() / m_scale));
}

void ImageCanvas::resize(QSize size) {
  // An empty size is ignored, so the picture keeps its last usable size.
  if (size * m_scale == m_image.size() || size.isEmpty()) return;
  QImage next(size * m_scale, QImage::Format_RGB32);
  next.fill(Qt::white);
  QPainter p(&next);
  // The old picture is copied pixel for pixel from the top-left corner: a larger one gains white
  // space, a smaller one is cut off.
  p.drawImage(0, 0, m_image);
  p.end();
  m_image = std::move(next);
  m_drawn = QRegion(m_image.rect());
}

QRegion ImageCanvas::takeDrawnArea() { return std::exchange(m_drawn, QRegion()); }

template <class Paint>
void ImageCanvas::paint(Paint&& figure, QRectF bounds) {
  QPainter p(&m_image);
  const bool xorMode = rasterMode() == kor::canvas::RasterMode::NotXorPen;
  // Exclusive-or figures must be drawn pixel-exact to erase themselves.
  p.setRenderHint(QPainter::Antialiasing, antialias() && !xorMode);
  // Drawing the same figure twice restores the picture: a channel of FF under a pen of 00 becomes
  // 00, and the second pass makes it FF again.
  if (xorMode) p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  QPen qpen(toQColor(pen().color));
  qpen.setWidthF(pen().width);
  qpen.setStyle(toQtStyle(pen().style));
  p.setPen(qpen);
  p.setBrush(fillTransparent() ? QBrush(Qt::NoBrush) : QBrush(toQColor(fillColor())));
  const kor::canvas::Point shift = toDevice({0, 0});
  // With the scale set first, a point maps to (x + shift) * scale: x = 5, shift 10 and scale 2
  // give 30. The other order would give 20 and disagree with the area worked out below.
  p.scale(m_scale, m_scale);
  p.translate(shift.x, shift.y);
  figure(p);
  // The pen's width and a pixel of antialiasing either side.
  const double margin = pen().width / 2 + 2;
  const QRectF drawn =
      bounds.translated(shift.x, shift.y).adjusted(-margin, -margin, margin, margin);
  // Rounds outwards to whole pixels so partly covered ones are included, then cuts off what lies
  // outside the image.
  const QRect area = QRectF(drawn.topLeft() * m_scale, drawn.size() * m_scale)
                         .toAlignedRect()
                         .intersected(m_image.rect());
  m_drawn += area;
}

void ImageCanvas::drawLine(kor::canvas::Point a, kor::canvas::Point b) {
  // Normalized because a line drawn leftwards or upwards would give a negative size, and the
  // margin would then be added the wrong way.
  paint([&](QPainter& p) { p.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y)); },
        QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized());
}

void ImageCanvas::drawPolyline(std::span<const kor::canvas::Point> points) {
  std::vector<QPointF> qpoints;
  qpoints.reserve(points.size());
  for (auto pt : points) qpoints.emplace_back(pt.x, pt.y);
  paint([&](QPainter& p) { p.drawPolyline(qpoints.data(), static_cast<int>(qpoints.size())); },
        bounding(points));
}

void ImageCanvas::drawCircle(kor::canvas::Point centre, double radius) {
  paint([&](QPainter& p) { p.drawEllipse(QPointF(centre.x, centre.y), radius, radius); },
        QRectF(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius));
}

void ImageCanvas::drawText(kor::canvas::Point at, std::string_view utf8) {
  const QFont font = toQFont(this->font());
  const QFontMetricsF metrics(font);
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  paint(
      [&](QPainter& p) {
        p.setFont(font);
        p.setPen(toQColor(textColor()));
        // The point given is the top-left corner of the text, but Qt draws from the baseline, so
        // the ascent is added.
        p.drawText(QPointF(at.x, at.y + metrics.ascent()), text);
      },
      QRectF(at.x, at.y, metrics.horizontalAdvance(text), metrics.height()));
}

void ImageCanvas::doClear(kor::canvas::Color color) {
  m_image.fill(toQColor(color));
  m_drawn = QRegion(m_image.rect());
}

double ImageCanvas::textWidth(std::string_view utf8) const {
  const QFontMetricsF metrics(toQFont(font()));
  return metrics.horizontalAdvance(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace kor::qt
