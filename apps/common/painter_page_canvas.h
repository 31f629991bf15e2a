#pragma once
// PainterPageCanvas: the core's page canvas drawn with one QPainter on a
// printer or a PDF writer, at the device's own resolution, so a fanfold
// sheet costs no picture in memory. Device pixel (0, 0) is the top-left
// corner of the printable area.

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>
#include <map>

#include "core/printing/page_canvas.h"

namespace kor::qt {

class PainterPageCanvas : public kor::printing::PageCanvas {
 public:
  explicit PainterPageCanvas(QPagedPaintDevice* device);
  ~PainterPageCanvas() override;
  PainterPageCanvas(const PainterPageCanvas&) = delete;
  PainterPageCanvas& operator=(const PainterPageCanvas&) = delete;

  // False when the device could not be started (no printer, unwritable file).
  bool isActive() const { return m_painter.isActive(); }
  // Ends the job; false when the device reported a failure.
  bool finish();

  // The picture drawn for `which`; the program's logo is there from the start.
  void setPicture(kor::printing::Picture which, const QImage& image);
  // A picture painted rather than copied (a chart stays lines and words):
  // told the painter and the box, in device pixels. It wins over an image.
  using Drawing = std::function<void(QPainter& painter, const QRectF& box)>;
  void setDrawing(kor::printing::Picture which, Drawing drawing);

  bool newPage() override;
  double pixelsPerCmX() const override;
  double pixelsPerCmY() const override;
  double lineHeight() const override;
  double textWidth(std::string_view utf8) const override;
  int width() const override;
  int height() const override;
  void fillRect(kor::canvas::Point topLeft, double width, double height,
                kor::canvas::Color color) override;
  void picture(kor::printing::Picture which, kor::canvas::Point topLeft, double width,
               double height) override;

 protected:
  void drawLine(kor::canvas::Point a, kor::canvas::Point b) override;
  void drawPolyline(std::span<const kor::canvas::Point> points) override;
  void drawCircle(kor::canvas::Point centre, double radius) override;
  void drawText(kor::canvas::Point at, std::string_view utf8) override;
  void doClear(kor::canvas::Color color) override;

 private:
  // Sets the painter's pen, brush and mapping from the canvas state.
  void prepare();
  void clipToPrintableArea();

  QPagedPaintDevice* m_device;
  QPainter m_painter;
  std::map<kor::printing::Picture, QImage> m_pictures;
  std::map<kor::printing::Picture, Drawing> m_drawings;
};

// The program's logo as a picture: the 3D view's deck logo art.
QImage programLogoImage();

}  // namespace kor::qt
