/*
 * Turns a drag of one curve handle into board changes and into lists of curves and controls to
 * draw. A successful press picks the handle, settles its kind and linked handle, and starts the
 * drag; without it move and release do nothing. Each curve that move redraws is given twice, at
 * its last drawn place and at its new one, so the drag keeps its own record of where curves stand.
 * A free or double picked handle reaches the board only in release, while constrained and linked
 * handles are written during the move.
 */
#include "core/designer/flexi_drag.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/designer/design_mode.h"
#include "core/shapelib/draw_bezier.h"
#include "core/shapelib/shape_cache.h"

namespace kor::designer {

namespace {

// Rejects the -1 used for no point, which would become a huge index once cast to std::size_t.
bool validPoint(int index) { return index >= 0 && index < board::kPointCount; }

// A stored point in drawing units: plan points hold full widths.
HandlePoint drawingPoint(const board::CurvePoint& p, int index) {
  // A stored plan Y of 60 becomes 30 here; a foil height passes unchanged.
  const double divisor = board::isPlanPoint(index) ? 2.0 : 1.0;
  return {p.X, p.Y / divisor};
}

HandlePoint knotAt(const board::BoardRecord& board, int index) {
  return drawingPoint(board.BezierKnot[static_cast<std::size_t>(index)], index);
}

HandlePoint handleAt(const board::BoardRecord& board, int index) {
  return drawingPoint(board.BezierHandle[static_cast<std::size_t>(index)], index);
}

// Logical pixels of a point in drawing units: heights go up, pixels down.
shapelib::PointPair logicalPixels(HandlePoint p, const ViewScale& s) {
  // With scales of 2 and 3, the point (10, 4) becomes (20, -12).
  return {static_cast<std::int32_t>(std::lround(p.x * s.xScale)),
          static_cast<std::int32_t>(std::lround(-p.y * s.yScale))};
}

}  // namespace

shapelib::PointPair flexiSegmentEnds(const board::BoardRecord& board, int selectedSegment) {
  shapelib::PointPair ends{-1, -1};
  shapelib::bezEnds(selectedSegment, board.FlexiSegment[board::kSegSternTail], board.HasWingers,
                    board.WingerCount, ends);
  return ends;
}

int searchFlexiHandle(const board::BoardRecord& board, int selectedSegment, double px, double py,
                      const ViewScale& scale, int designMode) {
  if (selectedSegment < 0) return -1;
  const shapelib::PointPair ends = flexiSegmentEnds(board, selectedSegment);
  const double x = positionFromTail(px, scale);
  const double height = signedHeight(py, scale);
  // Plan handles hold full widths: the full width at the pointer.
  const double y = isPlanDrawingMode(designMode) ? 2 * std::fabs(height) : height;
  // The search runs on stored values, not drawing units, so a plan pointer at -30 looks for 60 and
  // either half of the outline can pick the handle.
  return shapelib::SearchBez(static_cast<float>(x), static_cast<float>(y), board.BezierHandle,
                             ends);
}

// A plan pointer below the centre line is folded onto the upper half, so -12 gives 12 and a width
// never turns negative.
HandlePoint FlexiDrag::pointerPoint(int handle, double px, double py) const {
  const double height = signedHeight(py, m_scale);
  return {positionFromTail(px, m_scale), board::isPlanPoint(handle) ? std::fabs(height) : height};
}

std::optional<HandlePoint> FlexiDrag::lastDrawn(int handle) const {
  for (const Drawn& d : m_lastDrawn) {
    if (d.handle == handle) return d.at;
  }
  return std::nullopt;
}

// The reference points into m_lastDrawn and is invalidated if an entry is added; the entries made
// at the first move let move update it in place.
HandlePoint& FlexiDrag::lastDrawnOf(int handle) {
  for (Drawn& d : m_lastDrawn) {
    if (d.handle == handle) return d.at;
  }
  // Every handle a move draws was recorded at the first move.
  return m_lastDrawn.emplace_back(Drawn{handle, {}}).at;
}

// Replaces one handle by movedAt without touching the board or the record, so move can ask for the
// old curve and the new one. Other handles come from their last drawn place, or else from the
// board; a moved of -1 replaces none.
SegmentDraw FlexiDrag::segment(const board::BoardRecord& board, int first, int last, int moved,
                               HandlePoint movedAt, double step, bool antialias) const {
  const auto handle = [&](int index) {
    if (index == moved) return movedAt;
    return lastDrawn(index).value_or(handleAt(board, index));
  };
  SegmentDraw s;
  s.startKnot = knotAt(board, first);
  s.endKnot = knotAt(board, last);
  s.startHandle = handle(first);
  s.endHandle = handle(last);
  s.step = step;
  s.mirror = m_planMode;
  s.antialias = antialias;
  return s;
}

std::optional<FlexiDraws> FlexiDrag::press(const board::BoardRecord& board, int selectedSegment,
                                           double px, double py, const ViewScale& scale,
                                           int designMode, bool antialias) {
  m_dragging = false;
  m_lastDrawn.clear();
  m_lastControl.reset();
  m_scale = scale;
  m_planMode = isPlanDrawingMode(designMode);
  m_ends = flexiSegmentEnds(board, selectedSegment);
  m_picked = searchFlexiHandle(board, selectedSegment, px, py, scale, designMode);
  if (!validPoint(m_picked) || !validPoint(m_ends[0]) || !validPoint(m_ends[1])) {
    m_picked = -1;
    return std::nullopt;
  }
  shapelib::PointPair points{-1, -1};
  m_kind = shapelib::bez_numbers(m_picked, board.FlexiSegment[board::kSegSternTail],
                                 board.HasWingers, board.WingerCount, points);
  m_pair = LinkedHandles(m_picked, board.FlexiSegment[board::kSegSternTail], board.HasWingers,
                         board.WingerCount);
  // Only a double handle with both linked points in range keeps its pair; the code below and move
  // take a negative m_pair.handle to mean there is no second curve.
  if (m_kind != shapelib::kHandleDouble || !validPoint(m_pair.handle) ||
      !validPoint(m_pair.partner)) {
    m_pair = {};
  }
  m_dragging = true;

  FlexiDraws draws;
  draws.penStyle = canvas::PenStyle::Dash;
  draws.segments.push_back(segment(board, m_ends[0], m_ends[1], -1, {}, 0.01, antialias));
  if (m_pair.handle >= 0) {
    // The lower index goes first as the segment's start, so 7 and 6 give 6, 7. minmax refers to
    // the members themselves, so the bindings stay valid.
    const auto [first, last] = std::minmax(m_pair.handle, m_pair.partner);
    draws.segments.push_back(segment(board, first, last, -1, {}, 0.01, antialias));
  }
  return draws;
}

FlexiDraws FlexiDrag::move(board::BoardRecord& board, double px, double py) {
  FlexiDraws draws;
  if (!m_dragging) return draws;
  // Must come before fixed_bez and ReaimLinkedHandle change the board: the first erase needs the
  // positions from before this move, or it would miss the old curve.
  if (m_lastDrawn.empty()) {
    for (int index : {m_ends[0], m_ends[1], m_pair.handle}) {
      if (validPoint(index)) m_lastDrawn.push_back({index, handleAt(board, index)});
    }
  }

  HandlePoint at = pointerPoint(m_picked, px, py);
  // Only the pointer's x counts here; the place is read back from the board so that the curve is
  // drawn where fixed_bez put the handle.
  if (m_kind == shapelib::kHandleConstrained) {
    shapelib::fixed_bez(static_cast<float>(at.x), m_picked, board);
    at = handleAt(board, m_picked);
  }

  ControlDraw control;
  control.index = m_picked;
  control.knot = logicalPixels(knotAt(board, m_picked), m_scale);
  control.handle = logicalPixels(at, m_scale);
  if (m_pair.handle >= 0) {
    const HandlePoint knot = knotAt(board, m_pair.handle);
    const HandlePoint linked = handleAt(board, m_pair.handle);
    control.isDouble = true;
    // Measured before the linked handle is re-aimed below. Offsets of 3 and 4 at an xScale of 2
    // give 10 pixels.
    control.armLength = static_cast<double>(std::lround(
        std::hypot(linked.x - knot.x, linked.y - knot.y) * static_cast<double>(m_scale.xScale)));
  }
  if (m_lastControl) draws.controls.push_back(*m_lastControl);
  draws.controls.push_back(control);
  m_lastControl = control;

  // Still holds the old place for the first segment, and is overwritten only after both are made.
  // Both use the same step, since exclusive-or erases a curve only where the same pixels are hit
  // again.
  HandlePoint& last = lastDrawnOf(m_picked);
  draws.segments.push_back(segment(board, m_ends[0], m_ends[1], m_picked, last, 0.1, false));
  draws.segments.push_back(segment(board, m_ends[0], m_ends[1], m_picked, at, 0.1, false));
  last = at;

  if (m_pair.handle >= 0) {
    ReaimLinkedHandle(board, m_picked, m_pair.handle, at.x, at.y);
    const HandlePoint now = handleAt(board, m_pair.handle);
    const auto [first, lastPoint] = std::minmax(m_pair.handle, m_pair.partner);
    HandlePoint& linkedLast = lastDrawnOf(m_pair.handle);
    draws.segments.push_back(
        segment(board, first, lastPoint, m_pair.handle, linkedLast, 0.1, false));
    draws.segments.push_back(segment(board, first, lastPoint, m_pair.handle, now, 0.1, false));
    linkedLast = now;
  }
  return draws;
}

bool FlexiDrag::release(board::BoardRecord& board, double px, double py) {
  if (!m_dragging) return false;
  m_dragging = false;
  const HandlePoint at = pointerPoint(m_picked, px, py);
  // The pointer's y is ignored for a constrained handle, so the release cannot pull it off its
  // line.
  if (m_kind == shapelib::kHandleConstrained) {
    shapelib::fixed_bez(static_cast<float>(at.x), m_picked, board);
    return true;
  }
  // Back to stored units: a plan handle 30 from the centre line is stored as 60.
  const double y = board::isPlanPoint(m_picked) ? 2 * at.y : at.y;
  board.BezierHandle[static_cast<std::size_t>(m_picked)] = {static_cast<float>(at.x),
                                                            static_cast<float>(y)};
  return true;
}

std::optional<double> handleSlideDirection(board::BoardRecord& board, int handle,
                                           const ViewScale& scale) {
  if (!validPoint(handle)) return std::nullopt;
  shapelib::PointPair points{-1, -1};
  const int kind = shapelib::bez_numbers(handle, board.FlexiSegment[board::kSegSternTail],
                                         board.HasWingers, board.WingerCount, points);
  if (kind != shapelib::kHandleConstrained) return std::nullopt;
  // fixed_bez keeps the drawn handle on the line through its knot at this
  // slope (drawing units: half-widths or heights per cm); without a slope it
  // only slides along the board.
  const double slope = shapelib::compiledShape(board).handleConstraintSlope(handle).value_or(0.0);
  // Scaling both parts turns the slope into an angle on the view: slope 0.5 with yScale 4 and
  // xScale 2 gives atan2(2, 2), or 45 degrees.
  return std::atan2(slope * scale.yScale, static_cast<double>(scale.xScale)) * 180 /
         std::numbers::pi;
}

void drawFlexiDraws(canvas::Canvas& canvas, const FlexiDraws& draws, const ViewScale& scale) {
  canvas.setRasterMode(canvas::RasterMode::NotXorPen);
  canvas::Pen pen = canvas.pen();
  pen.style = draws.penStyle;
  canvas.setPen(pen);
  canvas.setFill(true, canvas.fillColor());
  for (const ControlDraw& c : draws.controls) {
    if (c.isDouble) {
      shapelib::ani_dbl_bez_control(canvas, c.index, c.knot, c.handle, c.armLength);
    } else {
      shapelib::ani_bez_control(canvas, c.index, c.knot, c.handle);
    }
  }
  // Segments are in drawing units and need the scales passed along, whereas the controls above are
  // already in pixels.
  for (const SegmentDraw& s : draws.segments) {
    shapelib::bezier_curv(canvas, s.step, s.startKnot.x, s.startKnot.y, s.endKnot.x, s.endKnot.y,
                          s.startHandle.x, s.startHandle.y, s.endHandle.x, s.endHandle.y,
                          board::flag(s.mirror), scale.xScale, scale.yScale, s.antialias ? 1 : 0);
  }
}

}  // namespace kor::designer
