/*
 * Every figure is converted to device coordinates as it is drawn and appended as one SVG element
 * to a shared text stream. Pen, fill, font and mapping are read from the base class at that
 * moment, so they must be set before the drawing call and later changes leave earlier elements
 * alone. Clearing empties the stream and starts it again with a background, and svg() wraps
 * whatever has gathered in the document's header and end tag.
 */
#include "core/canvas/svg_canvas.h"

#include <cstdio>

namespace kor::canvas {
namespace {

std::string colorText(Color c) {
  char buffer[8];
  // "#rrggbb" is seven characters, which with the closing NUL fills the buffer exactly.
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  std::string s = buffer;
  // Trailing zeros are stripped only while a decimal point is left, so "12.50" becomes "12.5" and
  // "100.00" becomes "100" with its own zeros intact.
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
    const bool dot = s.back() == '.';
    s.pop_back();
    if (dot) break;
  }
  // A tiny negative such as -0.001 prints as "-0.00" and is stripped to "-0", which is written as
  // a plain zero.
  return s == "-0" ? "0" : s;
}

const char* dashArray(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return "8 4";
    case PenStyle::Dot:
      return "2 3";
    case PenStyle::DashDot:
      return "8 3 2 3";
    case PenStyle::DashDotDot:
      return "8 3 2 3 2 3";
    // A null result means no dash attribute at all, which gives an unbroken line.
    default:
      return nullptr;
  }
}

}  // namespace

// Works in one pass over the input, so the "&" of an entity just added is not escaped again. Bytes
// of multi-byte UTF-8 characters never equal these four and pass through unchanged.
std::string escapeXml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

SvgCanvas::SvgCanvas(int width, int height) : m_width(width), m_height(height) {}

// The text begins with a space because callers put it straight after the closing quote of their
// last attribute.
std::string SvgCanvas::strokeAttributes() const {
  const Pen& p = pen();
  if (p.style == PenStyle::Null) return " stroke=\"none\" fill=\"none\"";
  // SVG draws no stroke at width 0, so the "thinnest line" pen is written as 1.
  std::string s = " stroke=\"" + colorText(p.color) + "\" stroke-width=\"" +
                  number(p.width > 0 ? p.width : 1.0) + "\"";
  if (const char* dash = dashArray(p.style)) s += std::string(" stroke-dasharray=\"") + dash + "\"";
  s += fillTransparent() ? " fill=\"none\"" : " fill=\"" + colorText(fillColor()) + "\"";
  return s;
}

void SvgCanvas::drawLine(Point a, Point b) {
  const Point da = toDevice(a), db = toDevice(b);
  m_body << "<line x1=\"" << number(da.x) << "\" y1=\"" << number(da.y) << "\" x2=\""
         << number(db.x) << "\" y2=\"" << number(db.y) << "\"" << strokeAttributes() << "/>\n";
}

void SvgCanvas::drawPolyline(std::span<const Point> points) {
  m_body << "<polyline points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point d = toDevice(points[i]);
    m_body << (i ? " " : "") << number(d.x) << ',' << number(d.y);
  }
  m_body << "\"" << strokeAttributes() << "/>\n";
}

void SvgCanvas::drawCircle(Point centre, double radius) {
  const Point d = toDevice(centre);
  m_body << "<circle cx=\"" << number(d.x) << "\" cy=\"" << number(d.y) << "\" r=\""
         << number(radius) << "\"" << strokeAttributes() << "/>\n";
}

void SvgCanvas::drawText(Point at, std::string_view utf8) {
  const Point d = toDevice(at);
  // Points become pixels at 96 per inch: 8.25 pt gives 11. SVG places text by its baseline, so y
  // is moved down by this size to keep the given point at the top.
  const double size = font().pointSize * 96.0 / 72.0;
  m_body << "<text x=\"" << number(d.x) << "\" y=\"" << number(d.y + size) << "\" font-family=\""
         << escapeXml(font().family) << "\" font-size=\"" << number(size) << "\""
         << (font().italic ? " font-style=\"italic\"" : "")
         << (font().bold ? " font-weight=\"bold\"" : "") << " fill=\"" << colorText(textColor())
         << "\">" << escapeXml(utf8) << "</text>\n";
}

void SvgCanvas::doClear(Color color) {
  // Elements drawn so far are dropped, since the full-size rectangle would cover them anyway.
  m_body.str("");
  m_body << "<rect width=\"100%\" height=\"100%\" fill=\"" << colorText(color) << "\"/>\n";
}

double SvgCanvas::textWidth(std::string_view utf8) const {
  // An estimate of 0.55 of the font size per byte: at 8.25 pt, 0.55 * 11 = 6.05 pixels for each
  // byte.
  return 0.55 * font().pointSize * 96.0 / 72.0 * static_cast<double>(utf8.size());
}

// The stream is only copied, so drawing can go on afterwards and a later call returns the longer
// document.
std::string SvgCanvas::svg() const {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << m_width << "\" height=\""
      << m_height << "\" viewBox=\"0 0 " << m_width << ' ' << m_height << "\">\n"
      << m_body.str() << "</svg>\n";
  return out.str();
}

}  // namespace kor::canvas
