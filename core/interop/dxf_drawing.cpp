/*
 * Finds the extent of a drawing by growing one box over polyline points, line ends and text
 * insertion points, on one layer or on all.
 */
#include "core/interop/dxf_drawing.h"

#include <algorithm>

namespace kor::interop {

std::optional<DrawingBounds> DxfDrawing::bounds(const std::string& layer) const {
  std::optional<DrawingBounds> box;
  const auto add = [&](const DrawingPoint& p) {
    // The first point makes a box of zero size, so the origin never enters the extent of a drawing
    // that lies away from it.
    if (!box) {
      box = DrawingBounds{p.x, p.y, p.x, p.y};
      return;
    }
    box->minX = std::min(box->minX, p.x);
    box->minY = std::min(box->minY, p.y);
    box->maxX = std::max(box->maxX, p.x);
    box->maxY = std::max(box->maxY, p.y);
  };
  const auto wanted = [&](const std::string& name) { return layer.empty() || name == layer; };
  for (const DrawingPolyline& line : polylines) {
    if (!wanted(line.layer)) continue;
    for (const DrawingPoint& p : line.points) add(p);
  }
  for (const DrawingLine& line : lines) {
    if (!wanted(line.layer)) continue;
    add(line.from);
    add(line.to);
  }
  for (const DrawingText& text : texts) {
    if (wanted(text.layer)) add(text.at);
  }
  return box;
}

}  // namespace kor::interop
