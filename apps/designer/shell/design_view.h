#pragma once
// DesignView: the main window's picture area `View`. The board is drawn into
// an ImageCanvas, so drawing accumulates like a picture until the view is
// cleared; a preserved picture stays underneath as the view's background.

#include <QImage>
#include <QWidget>

#include "apps/common/image_canvas.h"
#include "core/designer/view_pointer.h"

namespace kor::designer {

class DesignView : public QWidget {
  Q_OBJECT
 public:
  explicit DesignView(QWidget* parent = nullptr);

  kor::qt::ImageCanvas& canvas() { return m_canvas; }
  const QImage& picture() const { return m_canvas.image(); }

  // Clears the drawing back to the background picture (white without one).
  void clearView();
  // Repaints the part of the view drawn on since the last repaint, and only
  // that.
  void showDrawn();
  // Keeps what is drawn now as the background picture; an empty image
  // removes it.
  void preservePicture();
  void clearBackground();
  bool hasBackground() const { return !m_background.isNull(); }

  // The pointer over the view; the cursor is only set again when the shape
  // differs from the one last set.
  void setPointerShape(designer::PointerShape shape, double slideDegrees = 0);
  designer::PointerShape pointerShape() const { return m_pointer; }
  // The line the slide pointer shows, degrees anticlockwise from the x axis.
  int slideDegrees() const { return m_slideDegrees; }

  void setBackgroundColor(const QColor& color);
  QColor backgroundColor() const { return m_backgroundColor; }

 signals:
  void mousePressed(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);
  void mouseReleased(QMouseEvent* event);
  void mouseDoubleClicked(QMouseEvent* event);
  void resized(QSize size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  kor::qt::ImageCanvas m_canvas;
  QImage m_background;
  QColor m_backgroundColor = Qt::white;
  designer::PointerShape m_pointer = designer::PointerShape::CrossHair;
  int m_slideDegrees = 0;
};

}  // namespace kor::designer
