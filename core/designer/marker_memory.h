#pragma once
// The exclusive-or markers with which the spinners point at the value being
// changed. Each slot remembers where its marker was last drawn, so that the
// next move first draws it there again, which erases it. Clearing the view
// forgets every marker.
//
// Positions are logical pixels (the view's window origin applied), negative y
// up.

#include <array>
#include <optional>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/designer/view_scale.h"

namespace kor::designer {

struct Segment {
  canvas::Point a;
  canvas::Point b;
  bool operator==(const Segment&) const = default;
};

// Marker crosses to draw in exclusive-or mode: first those that erase the old
// marker, then the new one.
struct PointMarkerDrawing {
  canvas::Color colour;
  std::vector<canvas::Point> erase;
  std::vector<canvas::Point> draw;
};

// A tangent marker: a circle the first time after a clear, otherwise the old
// segment drawn again; then the new segment.
struct AngleMarkerDrawing {
  canvas::Color colour;
  std::optional<canvas::Point> circleCentre;
  double circleRadius = 0;
  std::optional<Segment> erase;
  Segment draw;
};

class MarkerMemory {
 public:
  static constexpr int kPointSlots = 7;
  static constexpr int kAngleSlots = 6;
  static constexpr int kHandleFlags = 8;

  // Moves point marker `slot` to (x, y); slot 2 is always black. In the
  // "Plan Shape" mode a cross is drawn for each half, at (x, y) and (x, -y);
  // in every other mode at (x, -y) only.
  PointMarkerDrawing DrawPointMarker(int slot, double x, double y, canvas::Color colour,
                                     int designMode);
  // Two crosses at (x, y1) and (x, y2) (a foil station's rocker and deck).
  PointMarkerDrawing DrawPointMarkerPair(int slot, double x, double y1, double y2,
                                         canvas::Color colour, int designMode);

  // Moves angle marker `slot` to the point (x, y) in cm with the angle in
  // radians; the tangent is 0.05 x length long and centred on the point. In
  // the foil modes 1, 5 and 6, slot 2 is black when y is the mid thickness.
  AngleMarkerDrawing DrawAngleMarker(int slot, double x, double y, double length, double angle,
                                     canvas::Color colour, const ViewScale& scale, int designMode,
                                     float midThickness);

  // Clear Screen: no marker is on the view any more.
  void clear();
  // Activating an angle panel forgets angle markers first .. last.
  void clearAngleFlags(int first, int last);

  bool pointDrawn(int slot) const { return m_points.at(static_cast<std::size_t>(slot)).drawn; }
  bool angleDrawn(int slot) const { return m_angles.at(static_cast<std::size_t>(slot)).drawn; }
  // Set by the mouse editing for the Bezier handles it has drawn.
  bool& bezierHandleFlag(int i) { return m_handles.at(static_cast<std::size_t>(i)); }

 private:
  struct PointSlot {
    bool drawn = false;
    std::vector<canvas::Point> crosses;
  };
  struct AngleSlot {
    bool drawn = false;
    Segment last;
  };
  PointMarkerDrawing move(int slot, std::vector<canvas::Point> crosses, canvas::Color colour);

  std::array<PointSlot, kPointSlots> m_points{};
  std::array<AngleSlot, kAngleSlots> m_angles{};
  std::array<bool, kHandleFlags> m_handles{};
};

// Where DrawMarkerCross puts its crosses for the point (x, y).
std::vector<canvas::Point> markerCrossCentres(double x, double y, int designMode);

// Draws the markers on the canvas in exclusive-or mode with a transparent fill,
// then restores the canvas's raster mode and fill. A cross is a circle of
// radius 3 pixels and two lines 1.5 pixels each side of the centre.
void drawPointMarker(canvas::Canvas& canvas, const PointMarkerDrawing& drawing);
void drawAngleMarker(canvas::Canvas& canvas, const AngleMarkerDrawing& drawing);

}  // namespace kor::designer
