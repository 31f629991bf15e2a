#pragma once
// Canvas: the drawing surface the geometry engine and the views draw on. It
// keeps the device-context model the drawing code is written for: logical
// coordinates in pixels, a window origin (the logical point that appears at the
// viewport origin) and a viewport origin, a current point for moveTo/lineTo,
// pens with styles, a fill, and a raster mode in which drawing the same figure
// twice erases it (the exclusive-or markers). Device y grows downwards, so the
// drawing code puts heights at negative y.
//
// Implementations: QPainter on a QImage in the programs, RecordingCanvas for
// tests, SvgCanvas for the command-line tool.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kor::canvas {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kGrey{128, 128, 128};  // the 16-colour palette's colour 8
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 128, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kBaseLine{80, 80, 0};
}  // namespace colors

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };

struct Pen {
  Color color = colors::kBlack;
  double width = 1.0;  // device pixels; 0 means the thinnest line
  PenStyle style = PenStyle::Solid;
  bool operator==(const Pen&) const = default;
};

// CopyPen paints; NotXorPen inverts what is under the figure so that drawing
// the same figure again restores the picture.
enum class RasterMode { CopyPen, NotXorPen };

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Font {
  std::string family = "Sans";
  double pointSize = 8.25;
  bool italic = false;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // State. The base class keeps it; implementations read it when they draw.
  void setPen(const Pen& pen) { m_pen = pen; }
  const Pen& pen() const { return m_pen; }
  void setRasterMode(RasterMode mode) { m_mode = mode; }
  RasterMode rasterMode() const { return m_mode; }
  // A transparent fill draws outlines only; otherwise closed figures are filled.
  void setFill(bool transparent, Color color = colors::kWhite) {
    m_fillTransparent = transparent;
    m_fillColor = color;
  }
  bool fillTransparent() const { return m_fillTransparent; }
  Color fillColor() const { return m_fillColor; }
  void setAntialias(bool on) { m_antialias = on; }
  bool antialias() const { return m_antialias; }
  void setFont(const Font& font) { m_font = font; }
  const Font& font() const { return m_font; }
  void setTextColor(Color color) { m_textColor = color; }
  Color textColor() const { return m_textColor; }

  // Mapping: device = logical - windowOrigin + viewportOrigin.
  void setWindowOrigin(double x, double y) { m_window = {x, y}; }
  void setViewportOrigin(double x, double y) { m_viewport = {x, y}; }
  Point windowOrigin() const { return m_window; }
  Point viewportOrigin() const { return m_viewport; }
  Point toDevice(Point logical) const {
    return {logical.x - m_window.x + m_viewport.x, logical.y - m_window.y + m_viewport.y};
  }

  // Current point.
  void moveTo(double x, double y) { m_current = {x, y}; }
  void lineTo(double x, double y) {
    drawLine(m_current, {x, y});
    m_current = {x, y};
  }
  Point currentPoint() const { return m_current; }

  // Figures, in logical coordinates.
  void line(Point a, Point b) { drawLine(a, b); }
  void polyline(std::span<const Point> points) {
    if (points.size() >= 2) drawPolyline(points);
  }
  void circle(Point centre, double radius) { drawCircle(centre, radius); }
  // Text with its top-left corner at the point.
  void text(Point at, std::string_view utf8) { drawText(at, utf8); }
  // Clears the whole surface to the colour (ignores the mapping).
  void clear(Color color = colors::kWhite) { doClear(color); }

  // Width of a text in device pixels in the current font.
  virtual double textWidth(std::string_view utf8) const = 0;
  // Size of the surface in device pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;

 protected:
  virtual void drawLine(Point a, Point b) = 0;
  virtual void drawPolyline(std::span<const Point> points) = 0;
  virtual void drawCircle(Point centre, double radius) = 0;
  virtual void drawText(Point at, std::string_view utf8) = 0;
  virtual void doClear(Color color) = 0;

 private:
  Pen m_pen;
  RasterMode m_mode = RasterMode::CopyPen;
  bool m_fillTransparent = true;
  Color m_fillColor = colors::kWhite;
  bool m_antialias = false;
  Font m_font;
  Color m_textColor = colors::kBlack;
  Point m_window;
  Point m_viewport;
  Point m_current;
};

}  // namespace kor::canvas
