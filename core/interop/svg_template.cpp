/*
 * Turns a drawing into SVG text by going through its layers in order and, for each one, picking
 * out the polylines, then the lines, then the texts that carry its name. An item whose layer name
 * is not among the drawing's layers is therefore not written. Coordinates and lengths go through
 * one number formatter, and each y is negated on the way out.
 */
#include "core/interop/svg_template.h"

#include <sstream>

#include "core/canvas/svg_canvas.h"
#include "core/interop/decimal_text.h"

namespace kor::interop {

namespace {

constexpr double kMargin = 10.0;     // mm around the drawing
constexpr double kLineWidth = 0.35;  // mm: a line that traces well

std::string mm(double v) { return decimalText(v, 3); }

// The DXF colour numbers the drawings use, as SVG colours.
const char* colour(int dxf) {
  // Numbers without a case of their own, such as 2 or 4, come out black.
  switch (dxf) {
    case 1:
      return "#c00000";
    case 3:
      return "#007000";
    case 5:
      return "#0000c0";
    case 6:
      return "#a000a0";
    case 8:
      return "#808080";
    default:
      return "#000000";
  }
}

}  // namespace

std::string encodeSvg(const DxfDrawing& d, const std::string& title) {
  // A drawing that has no bounds gets a default-made box, so the page size is still defined.
  const DrawingBounds box = d.bounds().value_or(DrawingBounds{});
  // After the flip the drawing's highest point is the smallest SVG y, so the page starts there:
  // with y from 0 to 500, y0 is -510 and the height 520, ending at 10.
  const double x0 = box.minX - kMargin, y0 = -box.maxY - kMargin;
  const double w = box.width() + 2 * kMargin, h = box.height() + 2 * kMargin;
  // Flip y: the drawing's y runs up, SVG's down.
  const auto pt = [](const DrawingPoint& p) { return mm(p.x) + "," + mm(-p.y); };

  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\""
      << " xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\""
      << " width=\"" << mm(w) << "mm\" height=\"" << mm(h) << "mm\" viewBox=\"" << mm(x0) << ' '
      << mm(y0) << ' ' << mm(w) << ' ' << mm(h) << "\">\n"
      << "<title>" << canvas::escapeXml(title) << "</title>\n";
  for (const DrawingLayer& layer : d.layers) {
    svg << "<g id=\"" << canvas::escapeXml(layer.name)
        << "\" inkscape:groupmode=\"layer\" inkscape:label=\"" << canvas::escapeXml(layer.name)
        << "\" fill=\"none\" stroke=\"" << colour(layer.colour) << "\" stroke-width=\""
        << mm(kLineWidth) << "\">\n";
    for (const DrawingPolyline& line : d.polylines) {
      // Skipping empty polylines avoids elements with an empty point list.
      if (line.layer != layer.name || line.points.empty()) continue;
      svg << (line.closed ? "<polygon" : "<polyline") << " points=\"";
      for (std::size_t i = 0; i < line.points.size(); ++i) {
        svg << (i ? " " : "") << pt(line.points[i]);
      }
      svg << "\"/>\n";
    }
    for (const DrawingLine& line : d.lines) {
      if (line.layer != layer.name) continue;
      svg << "<line x1=\"" << mm(line.from.x) << "\" y1=\"" << mm(-line.from.y) << "\" x2=\""
          << mm(line.to.x) << "\" y2=\"" << mm(-line.to.y) << "\"/>\n";
    }
    for (const DrawingText& text : d.texts) {
      if (text.layer != layer.name) continue;
      // The group sets no fill and a stroke, which would leave letters as outlines; each text
      // overrides both.
      svg << "<text x=\"" << mm(text.at.x) << "\" y=\"" << mm(-text.at.y) << "\" font-size=\""
          << mm(text.height) << "\" font-family=\"sans-serif\" fill=\"" << colour(layer.colour)
          << "\" stroke=\"none\">" << canvas::escapeXml(text.text) << "</text>\n";
    }
    svg << "</g>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace kor::interop
