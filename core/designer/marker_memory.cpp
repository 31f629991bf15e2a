/*
 * Remembers where each marker was last drawn and works out what to draw to move it. The Draw
 * methods of MarkerMemory only return drawings and update their slot; drawPointMarker and
 * drawAngleMarker put them on a canvas. Each returned drawing should therefore be drawn once and
 * in order, because the next one erases by repeating it.
 */
#include "core/designer/marker_memory.h"

#include <cmath>
#include <utility>

namespace kor::designer {

using canvas::Point;

std::vector<Point> markerCrossCentres(double x, double y, int designMode) {
  if (designMode == 0) return {{x, y}, {x, -y}};
  return {{x, -y}};
}

// The erase is copied out before the slot takes the new crosses. One colour serves both erase and
// draw, so a slot must keep its colour between calls for the old crosses to cancel. A slot out of
// range, negative ones included, makes at() throw.
PointMarkerDrawing MarkerMemory::move(int slot, std::vector<Point> crosses, canvas::Color colour) {
  PointSlot& s = m_points.at(static_cast<std::size_t>(slot));
  PointMarkerDrawing drawing{slot == 2 ? canvas::colors::kBlack : colour, {}, crosses};
  if (s.drawn) drawing.erase = s.crosses;
  s.crosses = std::move(crosses);
  s.drawn = true;
  return drawing;
}

PointMarkerDrawing MarkerMemory::DrawPointMarker(int slot, double x, double y, canvas::Color colour,
                                                 int designMode) {
  return move(slot, markerCrossCentres(x, y, designMode), colour);
}

PointMarkerDrawing MarkerMemory::DrawPointMarkerPair(int slot, double x, double y1, double y2,
                                                     canvas::Color colour, int designMode) {
  // All crosses go into one slot and are erased together: four in mode 0, two in the other modes.
  std::vector<Point> crosses = markerCrossCentres(x, y1, designMode);
  const std::vector<Point> second = markerCrossCentres(x, y2, designMode);
  crosses.insert(crosses.end(), second.begin(), second.end());
  return move(slot, std::move(crosses), colour);
}

AngleMarkerDrawing MarkerMemory::DrawAngleMarker(int slot, double x, double y, double length,
                                                 double angle, canvas::Color colour,
                                                 const ViewScale& scale, int designMode,
                                                 float midThickness) {
  AngleSlot& s = m_angles.at(static_cast<std::size_t>(slot));
  const bool foilSideView = designMode == 1 || designMode == 5 || designMode == 6;
  // y is narrowed to float first, because a double such as 0.1 does not equal the float 0.1.
  if (foilSideView && slot == 2 && static_cast<float>(y) == midThickness) {
    colour = canvas::colors::kBlack;
  }
  AngleMarkerDrawing drawing{colour, std::nullopt, 0, std::nullopt, {}};
  if (!s.drawn) {
    drawing.circleCentre = Point{x * scale.xScale, -y * scale.yScale};
    drawing.circleRadius = 0.025 * length * scale.xScale;
    s.drawn = true;
  } else {
    drawing.erase = s.last;
  }
  // Half the tangent's length: with length 200, x 100, angle 0 and xScale 2, d is 5 and the ends
  // lie at pixels 190 and 210.
  const double d = 0.025 * length;
  const double dx = d * std::cos(angle);
  const double dy = d * std::sin(angle);
  const auto pixel = [](double v) { return std::nearbyint(v); };
  drawing.draw = {{pixel((x - dx) * scale.xScale), pixel(-(y - dy) * scale.yScale)},
                  {pixel((x + dx) * scale.xScale), pixel(-(y + dy) * scale.yScale)}};
  // The rounded ends are stored, so the next erase repeats exactly the same line.
  s.last = drawing.draw;
  return drawing;
}

// Meant for a view that has been wiped, since the next moves will not erase what was drawn before.
void MarkerMemory::clear() {
  m_points = {};
  m_angles = {};
  m_handles = {};
}

void MarkerMemory::clearAngleFlags(int first, int last) {
  // The range is clipped to the slots, so -1 to 9 clears 0 to 5. The old segment stays stored but
  // is not read while drawn is false.
  for (int i = first; i <= last && i < kAngleSlots; ++i) {
    if (i >= 0) m_angles[static_cast<std::size_t>(i)].drawn = false;
  }
}

namespace {

// Exclusive-or drawing with a transparent fill for the duration of one marker.
class XorScope {
 public:
  // The old state is saved in the initialisers, before the body changes the canvas, and the
  // destructor puts it back. Copying is deleted because a copy would restore it a second time.
  XorScope(canvas::Canvas& c, canvas::Color colour)
      : m_canvas(c),
        m_pen(c.pen()),
        m_mode(c.rasterMode()),
        m_transparent(c.fillTransparent()),
        m_fill(c.fillColor()) {
    canvas::Pen pen = m_pen;
    pen.color = colour;
    pen.style = canvas::PenStyle::Solid;
    c.setPen(pen);
    c.setRasterMode(canvas::RasterMode::NotXorPen);
    c.setFill(true);
  }
  ~XorScope() {
    m_canvas.setPen(m_pen);
    m_canvas.setRasterMode(m_mode);
    m_canvas.setFill(m_transparent, m_fill);
  }
  XorScope(const XorScope&) = delete;
  XorScope& operator=(const XorScope&) = delete;

 private:
  canvas::Canvas& m_canvas;
  canvas::Pen m_pen;
  canvas::RasterMode m_mode;
  bool m_transparent;
  canvas::Color m_fill;
};

void cross(canvas::Canvas& c, Point p) {
  c.circle(p, 3);
  c.line({p.x - 1.5, p.y}, {p.x + 1.5, p.y});
  c.line({p.x, p.y - 1.5}, {p.x, p.y + 1.5});
}

}  // namespace

void drawPointMarker(canvas::Canvas& canvas, const PointMarkerDrawing& drawing) {
  XorScope scope(canvas, drawing.colour);
  for (const Point& p : drawing.erase) cross(canvas, p);
  for (const Point& p : drawing.draw) cross(canvas, p);
}

void drawAngleMarker(canvas::Canvas& canvas, const AngleMarkerDrawing& drawing) {
  XorScope scope(canvas, drawing.colour);
  if (drawing.circleCentre) canvas.circle(*drawing.circleCentre, drawing.circleRadius);
  if (drawing.erase) canvas.line(drawing.erase->a, drawing.erase->b);
  canvas.line(drawing.draw.a, drawing.draw.b);
}

}  // namespace kor::designer
