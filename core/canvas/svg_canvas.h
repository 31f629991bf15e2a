#pragma once
// SvgCanvas: writes the figures as an SVG document (for the command-line tool).
// Exclusive-or drawing has no SVG equivalent; such figures are drawn plainly.

#include <sstream>
#include <string>

#include "core/canvas/canvas.h"

namespace kor::canvas {

class SvgCanvas : public Canvas {
 public:
  SvgCanvas(int width, int height);

  // The complete document.
  std::string svg() const;

  double textWidth(std::string_view utf8) const override;
  int width() const override { return m_width; }
  int height() const override { return m_height; }

 protected:
  void drawLine(Point a, Point b) override;
  void drawPolyline(std::span<const Point> points) override;
  void drawCircle(Point centre, double radius) override;
  void drawText(Point at, std::string_view utf8) override;
  void doClear(Color color) override;

 private:
  std::string strokeAttributes() const;

  int m_width;
  int m_height;
  std::ostringstream m_body;
};

// Text for XML: & < > and " as entities.
std::string escapeXml(std::string_view text);

}  // namespace kor::canvas
