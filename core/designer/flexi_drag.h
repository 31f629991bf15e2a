#pragma once
// Dragging a handle of the selected flexi-curve segment on the design view.
// FlexiDrag holds the state of one drag (the picked handle, its kind, the
// linked handle of a smooth joint and where each curve was last drawn) and
// turns the pointer into changes of the board and into drawing instructions.
// The instructions are drawn in exclusive-or mode, so drawing a curve again
// where it was last drawn erases it; drawFlexiDraws executes them on a
// canvas.
//
// Handle positions while dragging are in drawing units: x cm from the tail, y
// half the stored width for plan handles (0..11), the height for foil handles.

#include <optional>
#include <vector>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/designer/linked_handles.h"
#include "core/designer/view_scale.h"
#include "core/shapelib/curve_control.h"

namespace kor::designer {

struct HandlePoint {
  double x = 0;
  double y = 0;
  bool operator==(const HandlePoint&) const = default;
};

// One cubic segment for bezier_curv, in drawing units.
struct SegmentDraw {
  HandlePoint startKnot, endKnot, startHandle, endHandle;
  double step = 0.1;
  bool mirror = false;  // the plan modes draw both halves
  bool antialias = false;
  bool operator==(const SegmentDraw&) const = default;
};

// The control of the dragged handle, from its knot to the handle in logical
// pixels; a double handle also shows the arm to its partner's side.
struct ControlDraw {
  int index = -1;
  shapelib::PointPair knot{};
  shapelib::PointPair handle{};
  bool isDouble = false;
  double armLength = 0;  // pixels
  bool operator==(const ControlDraw&) const = default;
};

// What one step of a drag draws, in this order: the controls (the previous
// one again to erase it, then the new one), then the segments (each erase
// before its draw).
struct FlexiDraws {
  canvas::PenStyle penStyle = canvas::PenStyle::Solid;
  std::vector<ControlDraw> controls;
  std::vector<SegmentDraw> segments;
  bool operator==(const FlexiDraws&) const = default;
};

// The first and last point of the selected segment (twice the segment
// number, -1 for none), from the board's curve options.
shapelib::PointPair flexiSegmentEnds(const board::BoardRecord& board, int selectedSegment);

// The handle of the selected segment under view pixel (px, py), or -1. The
// plan modes search by the full width at the pointer, the foil modes by the
// height.
int searchFlexiHandle(const board::BoardRecord& board, int selectedSegment, double px, double py,
                      const ViewScale& scale, int designMode);

// The direction in which a handle constrained to its station's tangent slides
// on the view: degrees anticlockwise from the view's x axis, -90 to 90. None
// for a free or double handle, which follows the pointer anywhere.
std::optional<double> handleSlideDirection(board::BoardRecord& board, int handle,
                                           const ViewScale& scale);

class FlexiDrag {
 public:
  // The press: picks the handle under the pointer. Without one nothing else
  // happens and the result is empty. Otherwise gives the picked segment (and
  // for a double handle the linked segment) drawn with the dash pen at step
  // 0.01; the caller first erases the handle's control lines.
  std::optional<FlexiDraws> press(const board::BoardRecord& board, int selectedSegment, double px,
                                  double py, const ViewScale& scale, int designMode,
                                  bool antialias);

  // A move with the left button: the handle follows the pointer (a
  // constrained handle slides along its line, written into the board; a
  // double handle's partner is turned in the board). Gives the control and
  // the curves to erase and redraw with the solid pen at step 0.1; nothing
  // without a picked handle.
  FlexiDraws move(board::BoardRecord& board, double px, double py);

  // The release: the picked handle takes the pointer's place in the board
  // (x from the tail; a plan handle twice the distance from the centre line, a
  // foil handle the height) and the drag ends; a constrained handle takes the
  // place on its line at the pointer's x, where the drag drew it, so it can be
  // taken again where it is seen. False without a drag.
  bool release(board::BoardRecord& board, double px, double py);

  bool dragging() const { return m_dragging; }
  int pickedHandle() const { return m_picked; }
  int handleKind() const { return m_kind; }
  const LinkedPair& linkedPair() const { return m_pair; }
  const shapelib::PointPair& segmentEnds() const { return m_ends; }
  // Where the curve of the handle was last drawn; empty before the first move
  // or for a handle not involved in the drag.
  std::optional<HandlePoint> lastDrawn(int handle) const;

 private:
  struct Drawn {
    int handle = -1;
    HandlePoint at;
  };
  HandlePoint pointerPoint(int handle, double px, double py) const;
  HandlePoint& lastDrawnOf(int handle);
  SegmentDraw segment(const board::BoardRecord& board, int first, int last, int moved,
                      HandlePoint movedAt, double step, bool antialias) const;

  ViewScale m_scale;
  bool m_planMode = true;
  bool m_dragging = false;
  int m_picked = -1;
  int m_kind = shapelib::kHandleFree;
  LinkedPair m_pair;
  shapelib::PointPair m_ends{-1, -1};
  // The segment's two handles and the linked one; empty until the first move.
  std::vector<Drawn> m_lastDrawn;
  std::optional<ControlDraw> m_lastControl;
};

// Executes the instructions on the canvas with the canvas's pen colour, width
// and window origin: sets exclusive-or mode, the instructions' pen style and a
// transparent fill, and leaves them so for the rest of the drag (the caller
// puts its own back when the drag ends).
void drawFlexiDraws(canvas::Canvas& canvas, const FlexiDraws& draws, const ViewScale& scale);

}  // namespace kor::designer
