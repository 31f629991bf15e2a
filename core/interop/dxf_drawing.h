#pragma once
// A flat drawing for plotters, cutters and CAM programs, as plain data: named
// layers holding polylines (closed contours or open lines), straight lines and
// texts, every coordinate in millimetres. The DXF encoder (dxf_file.h) and the
// SVG writer (svg_template.h) draw the same data.

#include <optional>
#include <string>
#include <vector>

namespace kor::interop {

struct DrawingPoint {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const DrawingPoint&) const = default;
};

struct DrawingLayer {
  std::string name;
  int colour = 7;  // the DXF colour number: 1 red, 3 green, 5 blue, 7 black/white
  bool operator==(const DrawingLayer&) const = default;
};

struct DrawingPolyline {
  std::string layer;
  std::vector<DrawingPoint> points;
  bool closed = false;  // the last point joins the first
  bool operator==(const DrawingPolyline&) const = default;
};

struct DrawingLine {
  std::string layer;
  DrawingPoint from, to;
  bool operator==(const DrawingLine&) const = default;
};

struct DrawingText {
  std::string layer;
  DrawingPoint at;  // the left end of the text's base line
  double height = 5.0;
  std::string text;  // plain ASCII
  bool operator==(const DrawingText&) const = default;
};

struct DrawingBounds {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};

struct DxfDrawing {
  std::vector<DrawingLayer> layers;
  std::vector<DrawingPolyline> polylines;
  std::vector<DrawingLine> lines;
  std::vector<DrawingText> texts;

  void addLayer(std::string name, int colour) { layers.push_back({std::move(name), colour}); }
  // The extent of everything drawn (texts by their insertion point), of one
  // layer when a name is given; nothing when nothing is drawn there.
  std::optional<DrawingBounds> bounds(const std::string& layer = {}) const;
};

}  // namespace kor::interop
