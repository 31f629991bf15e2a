#pragma once
// RecordingCanvas: keeps every figure drawn, in device coordinates with the
// state it was drawn with, so tests can ask what was drawn and where.

#include <string>
#include <vector>

#include "core/canvas/canvas.h"

namespace kor::canvas {

struct DrawnFigure {
  enum class Kind { Line, Polyline, Circle, Text, Clear } kind = Kind::Line;
  std::vector<Point> points;  // device coordinates; the centre for a circle
  double radius = 0;
  std::string text;
  Pen pen;
  RasterMode mode = RasterMode::CopyPen;
  bool antialias = false;
  Color color;  // text colour or clear colour
  bool operator==(const DrawnFigure&) const = default;
};

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(int width = 1600, int height = 600) : m_width(width), m_height(height) {
    m_figures.reserve(256);
  }

  const std::vector<DrawnFigure>& figures() const { return m_figures; }
  void reset() { m_figures.clear(); }

  double textWidth(std::string_view utf8) const override { return 6.0 * utf8.size(); }
  int width() const override { return m_width; }
  int height() const override { return m_height; }

 protected:
  void drawLine(Point a, Point b) override;
  void drawPolyline(std::span<const Point> points) override;
  void drawCircle(Point centre, double radius) override;
  void drawText(Point at, std::string_view utf8) override;
  void doClear(Color color) override;

 private:
  DrawnFigure& add(DrawnFigure::Kind kind);

  int m_width;
  int m_height;
  std::vector<DrawnFigure> m_figures;
};

}  // namespace kor::canvas
