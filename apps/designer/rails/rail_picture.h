#pragma once
// RailPicture: a picture box the rail and V designers draw on through the
// core canvas. It keeps what was drawn until it is cleared, can hold the
// current drawing as a background that later drawings overlay, reports the
// pointer over it and, when asked, takes rails dragged from a library list.

#include <QImage>
#include <QWidget>

#include "apps/common/image_canvas.h"

namespace kor::designer {

// The drag format of a rail from a library list: its name as UTF-8.
inline constexpr const char* kRailMimeType = "application/x-kor-rail";

class RailPicture : public QWidget {
  Q_OBJECT
 public:
  RailPicture(const QString& name, QSize minimum, QWidget* parent = nullptr);

  kor::qt::ImageCanvas& canvas() { return m_canvas; }
  // Clears to white, or to the held drawing.
  void clearPicture();
  // Shows what was drawn since the last call.
  void showDrawing() { update(); }
  void hold() { m_held = m_canvas.image(); }
  void releaseHeld() { m_held = QImage(); }
  bool holding() const { return !m_held.isNull(); }
  void setAcceptsRails(bool on) { setAcceptDrops(on); }

 signals:
  void resized();
  void pointerMoved(QPoint at);
  void pointerLeft();
  void railDropped(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  kor::qt::ImageCanvas m_canvas;
  QImage m_held;
};

}  // namespace kor::designer
