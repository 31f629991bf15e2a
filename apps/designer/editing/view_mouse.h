#pragma once
// ViewMouse: the pointer over the design view. Plain moves show the position
// read-outs in the status bar and choose the pointer's shape; a press at the
// bottom edge resizes the view, and its release makes the new height the
// standard one; the right button drags a zoom rectangle whose contents then
// fill the view; a double click refits the view to the board; with a flexi
// segment selected the left button drags one of its handles, drawn live in
// exclusive-or mode and written into the board at the release (the next
// recalculation redraws it); the left button with Shift, Ctrl or Alt held
// drags a station point (Ctrl+Alt along the board), the board redrawn as it
// moves and recalculated on release. The arithmetic is the core's; this only
// follows the mouse.

#include <QObject>
#include <optional>

#include "core/designer/flexi_drag.h"
#include "core/designer/station_drag.h"
#include "core/designer/view_scale.h"
#include "core/designer/xor_drawing.h"

class QMouseEvent;

namespace kor::designer {

class DesignShell;

class ViewMouse : public QObject {
  Q_OBJECT
 public:
  ViewMouse(DesignShell& shell, QObject* parent);

 private:
  void pressed(QMouseEvent* event);
  void moved(QMouseEvent* event);
  void released(QMouseEvent* event);
  void doubleClicked(QMouseEvent* event);
  bool drawingMode() const;
  // The rectangle from the anchor to the corner in exclusive-or mode; drawn
  // again in the same place it is erased.
  void drawZoomRectangle();
  // Clears the view and draws the board with the current scales.
  void redrawUnfitted();
  void updatePointer(QMouseEvent* event);
  void pressFlexiHandle(QMouseEvent* event);
  void moveFlexiHandle(QMouseEvent* event);
  void releaseFlexiHandle(QMouseEvent* event);
  // The view's height for the pointer at py while its bottom edge is dragged.
  int resizedHeight(double py) const;

  DesignShell& m_window;
  std::optional<designer::LogicalPoint> m_zoomAnchor;
  designer::LogicalPoint m_zoomCorner;
  std::optional<designer::PickedPoint> m_dragged;
  CanvasState m_beforeFlexiDrag;  // the canvas's drawing state, back at the release
  bool m_resizingView = false;
};

}  // namespace kor::designer
