#pragma once
// The design view's scale state and the conversions between view pixels and
// board centimetres.
//
// The window origin is (-marginX, originY): a board position x (cm from the
// tail) appears at pixel x xScale + marginX, a height h above the zero line (the
// centre line in plan, the rocker's zero in foil) at pixel -h yScale - originY.
// Pixel y grows downwards.

namespace kor::designer {

struct ViewScale {
  float xScale = 1;          // pixels per cm, along the board
  float yScale = 1;          // pixels per cm, across it
  float marginX = 5;         // pixels left of the tail
  float originY = 0;         // the window origin's y, negative
  bool scaleLocked = false;  // fitting keeps the scales and origin (after a zoom)

  bool operator==(const ViewScale&) const = default;
};

// A point in logical pixels: (px - marginX, py + originY).
struct LogicalPoint {
  double x = 0;
  double y = 0;
  bool operator==(const LogicalPoint&) const = default;
};

inline LogicalPoint logicalPoint(double px, double py, const ViewScale& s) {
  return {px - s.marginX, py + s.originY};
}
// Position from the tail, cm.
inline double positionFromTail(double px, const ViewScale& s) {
  return (px - s.marginX) / s.xScale;
}
// Height above the zero line, cm; negative below it.
inline double signedHeight(double py, const ViewScale& s) { return -(py + s.originY) / s.yScale; }
// The view pixel of a board point.
inline double pixelX(double x, const ViewScale& s) { return x * s.xScale + s.marginX; }
inline double pixelY(double height, const ViewScale& s) { return -height * s.yScale - s.originY; }

}  // namespace kor::designer
