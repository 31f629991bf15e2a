/*
 * Turns the design view's mouse signals into session edits and canvas redraws. One press opens at
 * most one gesture, held in m_resizingView, m_dragged, m_zoomAnchor or the session's flexi drag,
 * and moves and the release look at these to see what is running. The release closes the gesture
 * and hands the outcome to the shell. A station drag clears and redraws the curves at each move,
 * while the flexi handle and the zoom rectangle are drawn over the finished picture and need the
 * canvas's drawing state put back.
 */
#include "apps/designer/editing/view_mouse.h"

#include <QMouseEvent>
#include <array>
#include <cmath>

#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/status_panels.h"
#include "core/designer/position_readout.h"
#include "core/designer/shell_rules.h"
#include "core/designer/view_fit.h"
#include "core/designer/view_pointer.h"

namespace kor::designer {

namespace {
// Not-exclusive-or with white leaves the pen's own colour, with black its inverse: 192 over 255
// gives 192, over 0 gives 63.
constexpr canvas::Color kZoomGrey{192, 192, 192};
}

ViewMouse::ViewMouse(DesignShell& shell, QObject* parent) : QObject(parent), m_window(shell) {
  DesignView* view = shell.view();
  connect(view, &DesignView::mousePressed, this, &ViewMouse::pressed);
  connect(view, &DesignView::mouseMoved, this, &ViewMouse::moved);
  connect(view, &DesignView::mouseReleased, this, &ViewMouse::released);
  connect(view, &DesignView::mouseDoubleClicked, this, &ViewMouse::doubleClicked);
}

// pressed(), moved() and doubleClicked() ask this first. In released() the station and zoom
// branches ask it only after clearing their state, so leaving the mode in mid-gesture leaves no
// anchor or picked station behind.
bool ViewMouse::drawingMode() const { return m_window.session().drawsBoard(); }

void ViewMouse::pressed(QMouseEvent* event) {
  if (!drawingMode()) return;
  const Qt::KeyboardModifiers keys =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (keys == Qt::NoModifier &&
      designer::inResizeBand(event->position().y(), m_window.view()->height())) {
    m_resizingView = true;
    return;
  }
  if (keys != Qt::NoModifier) {
    const QPointF at = event->position();
    // An empty pick still ends the press, so with a key held neither a flexi drag nor a zoom
    // begins; it also overwrites a point left from an earlier press.
    m_dragged = designer::pickPoint(m_window.boards().current()->record, at.x(), at.y(),
                                    m_window.drawing().scale(), modeNumber(m_window.designMode()));
    if (m_dragged) m_window.drawing().suspendAntialias(true);
    return;
  }
  if (event->button() == Qt::LeftButton && m_window.flexiEditing()) {
    pressFlexiHandle(event);
    return;
  }
  if (event->button() != Qt::RightButton) return;
  if (!designer::zoomAllowed(modeNumber(m_window.designMode()))) return;
  const QPointF at = event->position();
  m_zoomAnchor = designer::logicalPoint(at.x(), at.y(), m_window.drawing().scale());
  // Starts on the anchor, so the first erase in moved() meets a rectangle of no size instead of an
  // earlier zoom's corner.
  m_zoomCorner = *m_zoomAnchor;
}

void ViewMouse::moved(QMouseEvent* event) {
  if (!drawingMode()) return;
  const QPointF at = event->position();
  const designer::ViewScale& scale = m_window.drawing().scale();
  if (event->modifiers() == Qt::NoModifier) {
    const designer::PositionReadout readout = designer::positionReadout(
        at.x(), at.y(), scale, modeNumber(m_window.designMode()), m_window.displayUnits());
    m_window.statusPanels().setText("FromTail", QString::fromStdString(readout.fromTail));
    m_window.statusPanels().setText("Wide", QString::fromStdString(readout.wide));
  }
  updatePointer(event);
  const bool plain = event->modifiers() == Qt::NoModifier;
  if (m_resizingView) {
    // With a key held or the left button up the height stays as it is, yet the move still ends
    // here, so no other gesture runs meanwhile.
    if (plain && (event->buttons() & Qt::LeftButton)) {
      m_window.setViewHeightTwips(twipsFromPixels(resizedHeight(at.y())));
    }
    return;
  }
  if (plain && m_window.session().flexiDrag().dragging() && (event->buttons() & Qt::LeftButton)) {
    moveFlexiHandle(event);
    return;
  }
  // m_dragged keeps the drag alive, not the keys. They are read afresh at each move, so changing
  // them in mid-drag changes what dragStation is told.
  if (m_dragged && event->buttons() != Qt::NoButton) {
    const designer::DragModifiers keys{(event->modifiers() & Qt::ShiftModifier) != 0,
                                       (event->modifiers() & Qt::ControlModifier) != 0,
                                       (event->modifiers() & Qt::AltModifier) != 0};
    // The drag is the session's edit of the board, drawn as it goes.
    m_window.session().dragStation(*m_dragged, designer::positionFromTail(at.x(), scale),
                                   designer::signedHeight(at.y(), scale), keys);
    redrawUnfitted();
  }
  if (m_zoomAnchor && (event->buttons() & Qt::RightButton)) {
    // Erases at the old corner, so it has to run before m_zoomCorner changes; otherwise the old
    // rectangle would stay on the view.
    drawZoomRectangle();
    m_zoomCorner = designer::logicalPoint(at.x(), at.y(), scale);
    drawZoomRectangle();
  }
}

void ViewMouse::released(QMouseEvent* event) {
  if (m_resizingView) {
    // The new height is the standard one every later fit keeps to.
    m_resizingView = false;
    m_window.setStandardViewHeight(twipsFromPixels(resizedHeight(event->position().y())));
    return;
  }
  if (m_window.session().flexiDrag().dragging() && event->button() == Qt::LeftButton) {
    releaseFlexiHandle(event);
    return;
  }
  const Qt::KeyboardModifiers keys =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // m_dragged is tested too because the keys may be let go before the button. A zoom that meets a
  // held key at its release is given up: its rectangle is erased and no zoom follows.
  if (keys != Qt::NoModifier || m_dragged) {
    // Whether or not a station was taken: the panels are filled from the
    // board and the board recalculated, or put back when it fails the checks.
    if (m_zoomAnchor) drawZoomRectangle();
    m_zoomAnchor.reset();
    m_dragged.reset();
    m_window.drawing().suspendAntialias(false);
    if (!drawingMode()) return;
    // The board as dragged is checked and the panels refilled from it.
    m_window.refresh(m_window.session().endStationDrag());
    return;
  }
  if (!m_zoomAnchor || event->button() != Qt::RightButton) return;
  // The rubber band goes first; a zoom clears the view anyway.
  drawZoomRectangle();
  // drawZoomRectangle() does nothing without an anchor, so the erase above precedes the reset and
  // the anchor is copied for the zoom.
  const designer::LogicalPoint anchor = *m_zoomAnchor;
  m_zoomAnchor.reset();
  if (!drawingMode()) return;
  const QPointF at = event->position();
  const DesignView* view = m_window.view();
  const Shown zoomed = m_window.session().zoomView(
      anchor, designer::logicalPoint(at.x(), at.y(), m_window.drawing().scale()), view->width(),
      view->height(), m_window.pixelAspect());
  if (!zoomed.done) return;  // too small to be a zoom
  m_window.refresh(zoomed);
  m_window.view()->canvas().setWindowOrigin(0, 0);
  redrawUnfitted();
}

// Rounded to the nearest whole pixel, halves away from zero, so 412.5 gives 413. Moves and the
// release both come through here and agree on the height for one position.
int ViewMouse::resizedHeight(double py) const {
  return static_cast<int>(std::lround(designer::resizedViewHeight(py, m_window.viewHeightRoom())));
}

// With no key held the shape follows the flexi handle or the height in the view; with a key and no
// button, the point under the pointer; with both, the shape is left alone, which holds it steady
// through a station drag.
void ViewMouse::updatePointer(QMouseEvent* event) {
  DesignView* view = m_window.view();
  const board::BoardRecord& record = m_window.boards().current()->record;
  const QPointF at = event->position();
  const designer::ViewScale& scale = m_window.drawing().scale();
  const int mode = modeNumber(m_window.designMode());
  if (event->modifiers() == Qt::NoModifier) {
    const int segment = m_window.selectedSegment();
    // While a handle is dragged the pointer keeps showing how it may move.
    const designer::FlexiDrag& drag = m_window.session().flexiDrag();
    const int handle =
        drag.dragging() ? drag.pickedHandle()
        : segment >= 0  ? designer::searchFlexiHandle(record, segment, at.x(), at.y(), scale, mode)
                        : -1;
    // Empty both with no handle (-1) and for a handle that has no slide direction;
    // plainMovePointer tells the two apart by handle >= 0.
    const std::optional<double> slide =
        handle >= 0
            ? designer::handleSlideDirection(*m_window.session().currentBoard(), handle, scale)
            : std::nullopt;
    if (slide) {
      view->setPointerShape(designer::PointerShape::SlideHandle, *slide);
    } else {
      view->setPointerShape(
          designer::plainMovePointer(segment >= 0, handle >= 0, at.y(), view->height()));
    }
  } else if (event->buttons() == Qt::NoButton) {
    const bool onPoint = designer::pickPoint(record, at.x(), at.y(), scale, mode).has_value();
    view->setPointerShape(designer::modifierMovePointer(onPoint));
  }
}

void ViewMouse::pressFlexiHandle(QMouseEvent* event) {
  DesignSession& session = m_window.session();
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const designer::ViewScale& scale = m_window.drawing().scale();
  const QPointF at = event->position();
  // A drag whose release never came gives the canvas back first.
  if (session.flexiDrag().dragging()) restoreCanvasState(canvas, m_beforeFlexiDrag);
  const auto draws = session.pressFlexiHandle(at.x(), at.y());
  if (!draws) return;
  // Saved before beginXorDrawing alters the canvas. Taken after it, the release would bring back
  // the exclusive-or state instead of the ordinary one.
  m_beforeFlexiDrag = saveCanvasState(canvas);
  // The handle's controls were drawn solid: drawn again so, they go.
  beginXorDrawing(canvas, scale, canvas::PenStyle::Solid);
  m_window.drawing().ShowBezierControls(session.flexiDrag().pickedHandle());
  designer::drawFlexiDraws(canvas, *draws, scale);
  m_window.view()->showDrawn();
}

// The canvas is still in the exclusive-or state of the press, so only the handle's draws are made
// and the board is not redrawn.
void ViewMouse::moveFlexiHandle(QMouseEvent* event) {
  const QPointF at = event->position();
  const designer::FlexiDraws draws = m_window.session().moveFlexiHandle(at.x(), at.y());
  designer::drawFlexiDraws(m_window.view()->canvas(), draws, m_window.drawing().scale());
  m_window.view()->showDrawn();
}

void ViewMouse::releaseFlexiHandle(QMouseEvent* event) {
  // The drawing state of the drag goes first; the recalculation then draws
  // the board afresh, with the handle where the board now holds it.
  const QPointF at = event->position();
  restoreCanvasState(m_window.view()->canvas(), m_beforeFlexiDrag);
  m_window.refresh(m_window.session().releaseFlexiHandle(at.x(), at.y()));
}

void ViewMouse::redrawUnfitted() {
  ViewDrawing& drawing = m_window.drawing();
  m_window.ClearView();
  const int mode = modeNumber(m_window.designMode());
  const designer::ModeCurves curves = designer::modeCurves(mode);
  if (curves.outline) drawing.DrawPlanView();
  if (curves.rocker) drawing.DrawRockerLine();
  if (curves.deck) drawing.DrawDeckLine();
}

void ViewMouse::doubleClicked(QMouseEvent*) {
  if (!drawingMode()) return;
  m_window.refresh(m_window.session().fitView());
}

void ViewMouse::drawZoomRectangle() {
  if (!m_zoomAnchor) return;
  canvas::Canvas& canvas = m_window.view()->canvas();
  const canvas::Pen pen = canvas.pen();
  const canvas::RasterMode mode = canvas.rasterMode();
  canvas.setRasterMode(canvas::RasterMode::NotXorPen);
  canvas.setPen({kZoomGrey, 1.0, canvas::PenStyle::Solid});
  const designer::LogicalPoint a = *m_zoomAnchor;
  const designer::LogicalPoint b = m_zoomCorner;
  // Five points because the polyline does not close itself: anchor 10, 20 and corner 40, 60 give
  // (10, 20), (40, 20), (40, 60), (10, 60) and (10, 20) again.
  const std::array<canvas::Point, 5> corners{
      {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}, {a.x, a.y}}};
  canvas.polyline(corners);
  canvas.setRasterMode(mode);
  canvas.setPen(pen);
  m_window.view()->showDrawn();
}

}  // namespace kor::designer
