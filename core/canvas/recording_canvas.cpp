/*
 * Each drawing hook appends one figure to a list: add() stamps it with the pen, raster mode and
 * antialias flag then in force, and the hook fills in the mapped points and whatever else its kind
 * needs.
 */
#include "core/canvas/recording_canvas.h"

namespace kor::canvas {

// The reference points into m_figures, so finish with it before the next add() or reset(), either
// of which may invalidate it.
DrawnFigure& RecordingCanvas::add(DrawnFigure::Kind kind) {
  DrawnFigure& f = m_figures.emplace_back();
  f.kind = kind;
  f.pen = pen();
  f.mode = rasterMode();
  f.antialias = antialias();
  return f;
}

void RecordingCanvas::drawLine(Point a, Point b) {
  add(DrawnFigure::Kind::Line).points = {toDevice(a), toDevice(b)};
}

void RecordingCanvas::drawPolyline(std::span<const Point> points) {
  DrawnFigure& f = add(DrawnFigure::Kind::Polyline);
  f.points.reserve(points.size());
  for (Point p : points) f.points.push_back(toDevice(p));
}

void RecordingCanvas::drawCircle(Point centre, double radius) {
  DrawnFigure& f = add(DrawnFigure::Kind::Circle);
  f.points = {toDevice(centre)};
  f.radius = radius;
}

void RecordingCanvas::drawText(Point at, std::string_view utf8) {
  DrawnFigure& f = add(DrawnFigure::Kind::Text);
  f.points = {toDevice(at)};
  f.text = std::string(utf8);
  f.color = textColor();
}

void RecordingCanvas::doClear(Color color) { add(DrawnFigure::Kind::Clear).color = color; }

}  // namespace kor::canvas
