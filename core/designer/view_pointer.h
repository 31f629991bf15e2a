#pragma once
// The design view's pointer shapes and its resizing by the bottom edge.

#include <algorithm>

namespace kor::designer {

// Slots of the cursor table.
enum class PointerShape : int {
  CrossHair = 1,  // normally
  Handle = 2,     // over a point or handle that can be dragged
  ResizeBar = 3,  // over the bottom edge, where a press resizes the view
  // Over (or dragging) a handle that slides along its station's tangent: a
  // double arrow along the line it may move on.
  SlideHandle = 4,
};

// The band at the view's bottom edge in which a press resizes the view.
inline bool inResizeBand(double py, double viewHeight) { return py >= viewHeight - 3; }

// A move without a modifier key: with a flexi segment selected the handle
// shape while a handle is under the pointer; otherwise the resize bar in the
// bottom band.
inline PointerShape plainMovePointer(bool segmentSelected, bool handleUnderPointer, double py,
                                     double viewHeight) {
  if (segmentSelected) return handleUnderPointer ? PointerShape::Handle : PointerShape::CrossHair;
  return inResizeBand(py, viewHeight) ? PointerShape::ResizeBar : PointerShape::CrossHair;
}

// A move with a modifier key and no button: the handle shape over a station.
inline PointerShape modifierMovePointer(bool pointUnderPointer) {
  return pointUnderPointer ? PointerShape::Handle : PointerShape::CrossHair;
}

// The smallest height a resize leaves the view, pixels.
inline constexpr double kMinViewHeight = 20;

// The view's height while its bottom edge is dragged to py: kept inside the
// window (windowHeight, the room below the view's top) and never below
// kMinViewHeight.
inline double resizedViewHeight(double py, double windowHeight) {
  return std::clamp(py, kMinViewHeight, std::max(kMinViewHeight, windowHeight));
}

}  // namespace kor::designer
