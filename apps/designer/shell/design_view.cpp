/*
 * Keeps the picture in an off-screen canvas, and painting only copies from it. Code that draws on
 * the canvas calls showDrawn afterwards to bring the changed area to the screen. Mouse and resize
 * events go out as signals, so the view itself decides nothing about them.
 */
#include "apps/designer/shell/design_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "apps/designer/editing/view_pointers.h"

namespace kor::designer {

DesignView::DesignView(QWidget* parent) : QWidget(parent), m_canvas(QSize(800, 400)) {
  setObjectName("View");
  // Qt then skips erasing the background, which paintEvent covers with the canvas anyway.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setCursor(pointerCursor(m_pointer));
  QFont viewFont(QStringLiteral("Sans Serif"));
  viewFont.setPointSizeF(8.25);
  viewFont.setItalic(true);
  setFont(viewFont);
  setMinimumHeight(60);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DesignView::clearView() {
  const auto c = m_backgroundColor;
  m_canvas.clear({static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                  static_cast<std::uint8_t>(c.blue())});
  if (!m_background.isNull()) {
    QPainter painter(&m_canvas.image());
    painter.drawImage(0, 0, m_background);
  }
  showDrawn();
}

void DesignView::showDrawn() {
  const QRegion drawn = m_canvas.takeDrawnArea();
  if (!drawn.isEmpty()) update(drawn);
}

// A deep copy, so later drawing on the canvas leaves the background unchanged.
void DesignView::preservePicture() { m_background = m_canvas.image().copy(); }

void DesignView::clearBackground() { m_background = QImage(); }

void DesignView::setPointerShape(designer::PointerShape shape, double slideDegrees) {
  // Only the slide handle has an angle. Angles that fall in the same step count as equal and do
  // not set the cursor again.
  const int step =
      shape == designer::PointerShape::SlideHandle ? slidePointerStep(slideDegrees) : 0;
  if (shape == m_pointer && step == m_slideDegrees) return;
  m_pointer = shape;
  m_slideDegrees = step;
  setCursor(pointerCursor(shape, step));
}

void DesignView::setBackgroundColor(const QColor& color) {
  m_backgroundColor = color;
  // Drops the current drawing too; the caller must draw the board again.
  clearView();
}

void DesignView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area, m_canvas.image(), area);
  if (!isEnabled()) painter.fillRect(area, QColor(236, 239, 243, 150));
}

void DesignView::resizeEvent(QResizeEvent* event) {
  // The picture keeps what was drawn in the part that remains visible.
  m_canvas.resize(event->size());
  // Sent after the canvas has its new size, so receivers can draw at once.
  emit resized(event->size());
}

// The event lives only during the emit, so receivers must be connected directly, not queued.
void DesignView::mousePressEvent(QMouseEvent* event) { emit mousePressed(event); }
void DesignView::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }
void DesignView::mouseReleaseEvent(QMouseEvent* event) { emit mouseReleased(event); }
void DesignView::mouseDoubleClickEvent(QMouseEvent* event) { emit mouseDoubleClicked(event); }

}  // namespace kor::designer
