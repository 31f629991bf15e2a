/*
 * Keeps a drawing in an off-screen canvas that painting only copies to the screen, and reports
 * resizing, pointer moves and dropped rails as signals. Whoever draws calls clearPicture() first
 * and has to redraw on resized(), as resizing changes the canvas and drops the held drawing.
 */
#include "apps/designer/rails/rail_picture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace kor::designer {

RailPicture::RailPicture(const QString& name, QSize minimum, QWidget* parent)
    : QWidget(parent), m_canvas(minimum) {
  setObjectName(name);
  setMinimumSize(minimum);
  // Without tracking, moves would arrive only while a mouse button is pressed.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RailPicture::clearPicture() {
  // A held drawing is painted back as the background, so new lines go over it; if its size differs
  // from the canvas it is dropped and the canvas starts white.
  if (holding() && m_held.size() == m_canvas.image().size()) {
    QPainter p(&m_canvas.image());
    p.drawImage(0, 0, m_held);
  } else {
    m_held = QImage();
    m_canvas.clear(kor::canvas::colors::kWhite);
  }
}

void RailPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, m_canvas.image());
}

void RailPicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_canvas.resize(size());
  m_held = QImage();  // a held drawing belongs to the old size
  emit resized();
}

void RailPicture::mouseMoveEvent(QMouseEvent* event) {
  emit pointerMoved(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void RailPicture::leaveEvent(QEvent* event) {
  emit pointerLeft();
  QWidget::leaveEvent(event);
}

void RailPicture::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kRailMimeType)) event->acceptProposedAction();
}

void RailPicture::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasFormat(kRailMimeType)) return;
  event->acceptProposedAction();
  emit railDropped(QString::fromUtf8(event->mimeData()->data(kRailMimeType)));
}

}  // namespace kor::designer
