#pragma once
// ImageCanvas: the core canvas drawn with QPainter onto a QImage, so drawing
// accumulates like a picture box until it is cleared, and exclusive-or markers
// can be drawn and erased by drawing them again.

#include <QImage>
#include <QRegion>

#include "core/canvas/canvas.h"

namespace kor::qt {

class ImageCanvas : public kor::canvas::Canvas {
 public:
  // `scale`: device pixels per canvas pixel. The picture is `size` times
  // `scale` pixels, and every figure and text is drawn that much larger, so
  // a small drawing shown enlarged keeps smooth lines and crisp text.
  explicit ImageCanvas(QSize size = {1600, 600}, double scale = 1.0);

  QImage& image() { return m_image; }
  const QImage& image() const { return m_image; }
  // Resizes the picture (`size` in canvas pixels), keeping what was drawn in
  // the part that remains.
  void resize(QSize size);

  // The part of the picture drawn on since the last call, in pixels (empty
  // when nothing was drawn), so a view repaints only that; resets it.
  QRegion takeDrawnArea();

  double textWidth(std::string_view utf8) const override;
  int width() const override;
  int height() const override;

 protected:
  void drawLine(kor::canvas::Point a, kor::canvas::Point b) override;
  void drawPolyline(std::span<const kor::canvas::Point> points) override;
  void drawCircle(kor::canvas::Point centre, double radius) override;
  void drawText(kor::canvas::Point at, std::string_view utf8) override;
  void doClear(kor::canvas::Color color) override;

 private:
  // Paints one figure; `bounds` is where it lies in logical pixels.
  template <class Paint>
  void paint(Paint&& figure, QRectF bounds);

  QImage m_image;
  QRegion m_drawn;
  double m_scale = 1.0;
};

}  // namespace kor::qt
