/*
 * Fits the current board to the design view and draws it there. A fit collects the view's
 * measurements, has the scales calculated, takes them over, moves the window origin and then draws
 * the compared board and the current curves, in that order. The curve drawings share one routine
 * that passes the board, mode, scales, options and pen counters on and reports an error in a box.
 * Spinner markers and the tail curve are drawn into the existing picture without a new fit, so
 * they depend on the scales being those the picture was drawn with.
 */
#include "apps/designer/editing/view_drawing.h"

#include <cmath>
#include <exception>

#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "core/designer/compare_ghost.h"
#include "core/designer/panel_steps.h"
#include "core/designer/shell_rules.h"
#include "core/designer/view_fit.h"
#include "core/shapelib/curve_control.h"
#include "core/shapelib/draw_bezier.h"
#include "core/shapelib/draw_curves.h"

namespace kor::designer {
namespace {

constexpr board::Integer flag(bool on) { return on ? board::kTrue : board::kFalse; }

// The display switch of the tool bar key, as the session holds it.
bool checked(DesignShell& window, std::string_view key) {
  const DisplayOptions& display = window.session().display();
  if (key == "Antialias") return display.antialiasing;
  if (key == "Rulers") return display.rulers;
  if (key == "Datum") return display.datumLines;
  if (key == "Pattern") return display.patternedLines;
  if (key == "Markers") return display.markers;
  // A key that matches none of the names counts as switched off, so a misspelt one gives no error.
  return false;
}

void showError(DesignShell& window, const Error& error) {
  window.prompter().message(QString::fromStdString(error.title),
                            QString::fromStdString(error.message), QMessageBox::Ok,
                            kor::qt::Icon::Critical);
}

}  // namespace

// m_scale refers to the session's view scale, so a fit that assigns to it changes the scale for
// the session too.
ViewDrawing::ViewDrawing(DesignShell& shell)
    : m_window(shell), m_scale(shell.session().viewScale()) {}

void ViewDrawing::ClearView() {
  // The remembered markers belong to the picture about to be cleared, so they are dropped with it.
  m_markers.clear();
  DesignView* view = m_window.view();
  // A preserved picture was drawn under the current origin; keep it.
  if (!view->hasBackground()) view->canvas().setWindowOrigin(0, 0);
  view->clearView();
}

void ViewDrawing::setWindowOrigin() {
  // The margin is negated: a marginX of 20 gives an origin of -20, which leaves 20 units free to
  // the left of x = 0. It reads the current scales, so it has to follow takeFit.
  m_window.view()->canvas().setWindowOrigin(-m_scale.marginX, m_scale.originY);
}

designer::ViewFrame ViewDrawing::viewFrame() const {
  const kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  designer::ViewFrame frame;
  frame.width = canvas.width();
  frame.height = canvas.height();
  // Until a standard height is known, a value of 0 or less, the canvas's present height serves as
  // the maximum.
  frame.maxHeight = m_window.standardViewHeight() > 0
                        ? pixelsFromTwips(m_window.standardViewHeight())
                        : frame.height;
  frame.pixelAspect = m_window.pixelAspect();
  frame.userScaleOn = m_window.userScaleOn();
  frame.userScaleLength = static_cast<float>(m_window.userScaleLength());
  return frame;
}

void ViewDrawing::shrinkView(int height) {
  DesignView* view = m_window.view();
  view->setFixedHeight(height);
  // The picture follows at once, so the drawing that follows fills it.
  view->canvas().resize(QSize(view->canvas().width(), height));
}

bool ViewDrawing::antialiased() const {
  return checked(m_window, "Antialias") && !m_antialiasSuspended;
}

// Starts the status text that drawCurves clears after drawing, or takeFit when the fit fails.
void ViewDrawing::beginFit(const char* status) {
  m_window.SetStatus(status);
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  // Mode and pen are set outright, so the curves do not depend on what earlier drawing left on the
  // canvas.
  canvas.setRasterMode(canvas::RasterMode::CopyPen);
  canvas.setPen({});
}

// A failed fit leaves the old scales and the view's height in place.
bool ViewDrawing::takeFit(const Result<designer::ViewFit>& fit, const designer::ViewFrame& frame) {
  if (!fit) {
    showError(m_window, fit.error());
    m_window.SetStatus({});
    return false;
  }
  m_scale = fit->scale;
  // The view is made lower but not higher here: with a frame of 400, a fit of 300 shrinks it to
  // 300, while one of 400 or more leaves it alone.
  if (fit->viewHeight < frame.height) shrinkView(static_cast<int>(fit->viewHeight));
  return true;
}

bool ViewDrawing::FitPlanView() {
  board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return false;
  beginFit("Fitting Plan Shape");
  // Measured once, before the view can shrink, and used again in takeFit to compare the heights.
  const designer::ViewFrame frame = viewFrame();
  const auto fit =
      designer::fitPlanScales(m_scale, frame, slot->record,
                              designer::ghostExtent(slot->record, m_window.session().compare(),
                                                    modeNumber(m_window.designMode())));
  if (!takeFit(fit, frame)) return false;
  setWindowOrigin();
  // Drawn first, so the current board's outline lies on top of it.
  drawGhost();
  DrawPlanView();
  // A board shown at its width's scale says so on the status line, once, not
  // in a box at every redraw.
  if (!fit->fitByWidth) {
    // Forgetting the path lets the note appear again. A board fitted by its width is noted once,
    // further redraws are silent, and after a fit that is not by width the next one by width is
    // noted anew.
    m_widthNotedFor.clear();
  } else if (m_widthNotedFor != slot->path) {
    m_widthNotedFor = slot->path;
    m_window.showStatusNote(QString::fromStdString(designer::fitByWidthNote()));
  }
  return true;
}

// The design mode decides which lines appear. When it asks for both, the rocker line is drawn
// before the deck line with the same scales. True means that the fit succeeded; a drawing error
// shows its own box and does not change the result.
bool ViewDrawing::FitFoilView() {
  board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return false;
  beginFit("Fitting Foil Shape");
  const int mode = modeNumber(m_window.designMode());
  const designer::ViewFrame frame = viewFrame();
  const designer::ModeCurves curves = designer::modeCurves(mode);
  const auto fit = designer::fitFoilScales(
      m_scale, frame, slot->record, curves.expanded,
      designer::ghostExtent(slot->record, m_window.session().compare(), mode));
  if (!takeFit(fit, frame)) return false;
  setWindowOrigin();
  drawGhost();
  if (curves.rocker) DrawRockerLine();
  if (curves.deck) DrawDeckLine();
  return true;
}

designer::PictureOptions ViewDrawing::pictureOptions() const {
  designer::PictureOptions options;
  options.rulers = checked(m_window, "Rulers");
  options.datumLines = checked(m_window, "Datum");
  options.markers = checked(m_window, "Markers");
  options.patternedLines = checked(m_window, "Pattern");
  options.analysis = m_window.curveAnalysis();
  options.analysisScale = analysisScale();
  options.units = static_cast<int>(m_window.displayUnits());
  options.antialias = antialiased();
  // With datum lines off the positions keep the defaults of PictureOptions.
  if (options.datumLines) {
    const DatumPositions& datums = m_window.session().display().datums;
    options.planDatumFromTail = datums.planFromTail;
    options.planDatumFromNose = datums.planFromNose;
    options.foilDatumAboveZero = datums.foilAboveZero;
  }
  options.selectedSegment = m_window.selectedSegment();
  return options;
}

void ViewDrawing::drawCurves(CurveDrawer draw) {
  board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return;
  // The pen counters are handed over by reference and live on in this object, so they carry over
  // from one drawing to the next.
  if (const auto error =
          draw(m_window.view()->canvas(), slot->record, modeNumber(m_window.designMode()), m_scale,
               pictureOptions(), m_pens)) {
    showError(m_window, *error);
  }
  // Also reached after an error, so whatever was drawn before it is shown and the status text does
  // not stay behind.
  m_window.view()->showDrawn();
  m_window.SetStatus({});
}

void ViewDrawing::DrawPlanView() { drawCurves(designer::drawPlanView); }

void ViewDrawing::drawGhost() {
  const board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return;
  // Does not call showDrawn itself; in both fits the curve drawing that follows does.
  designer::drawGhost(m_window.view()->canvas(), slot->record, m_window.session().compare(),
                      modeNumber(m_window.designMode()), m_scale);
}

// The curve-analysis scale: the "Analysis Curve Scale" slider's value divided
// by 10, so 100 with the slider at its start value of 1000.
double ViewDrawing::analysisScale() const {
  return m_window.session().display().analysisGradient / 10.0;
}

void ViewDrawing::DrawRockerLine() { drawCurves(designer::drawRockerLine); }

void ViewDrawing::DrawDeckLine() { drawCurves(designer::drawDeckLine); }

void ViewDrawing::DrawVMarker(double x, int kind) {
  designer::drawVMarker(m_window.view()->canvas(), x, kind, m_scale);
}

void ViewDrawing::ShowBezierControls(int group) {
  const board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return;
  designer::drawSegmentControls(m_window.view()->canvas(), slot->record, group,
                                modeNumber(m_window.designMode()), m_scale);
}

// The marker memory is given the new position and returns what to draw, so markers have to pass
// through it for the slot's previous one to be known.
void ViewDrawing::drawSpinnerMarker(const designer::SpinnerMarker& marker) {
  const board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return;
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const int designMode = modeNumber(m_window.designMode());
  using Kind = designer::SpinnerMarker::Kind;
  if (marker.kind == Kind::Angle) {
    // An angle marker is a line, so beyond the point it needs the length, the scales and the
    // board's mid thickness. The other kinds need just the point, and a pair a second y.
    designer::drawAngleMarker(
        canvas, m_markers.DrawAngleMarker(marker.slot, marker.x, marker.y, marker.length,
                                          marker.angle, marker.colour, m_scale, designMode,
                                          slot->record.FoilThickness[board::kFoilMid]));
  } else {
    designer::drawPointMarker(
        canvas, marker.kind == Kind::Pair
                    ? m_markers.DrawPointMarkerPair(marker.slot, marker.x, marker.y, marker.y2,
                                                    marker.colour, designMode)
                    : m_markers.DrawPointMarker(marker.slot, marker.x, marker.y, marker.colour,
                                                designMode));
  }
  m_window.view()->showDrawn();
}

// Erasing works because drawing the same curve twice in this mode restores the pixels below. The
// old curve must therefore be drawn from the record and scales it was first drawn with; otherwise
// traces of both would remain.
void ViewDrawing::redrawTailCurve(const board::BoardRecord& before, board::BoardRecord& after) {
  if (!designer::isPlanDrawingMode(m_window.designMode())) return;
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const canvas::RasterMode mode = canvas.rasterMode();
  canvas.setRasterMode(canvas::RasterMode::NotXorPen);
  // The curve routine gets a copy, since the caller's record is const.
  board::BoardRecord previous = before;
  shapelib::eliptical_curve(canvas, previous, m_scale.xScale, m_scale.yScale, board::kTrue);
  shapelib::eliptical_curve(canvas, after, m_scale.xScale, m_scale.yScale, board::kTrue);
  // The earlier mode is put back before the marker is drawn and before the early return for boards
  // with wingers.
  canvas.setRasterMode(mode);
  m_window.view()->showDrawn();
  if (after.HasWingers != 0) return;
  designer::SpinnerMarker marker;
  marker.kind = designer::SpinnerMarker::Kind::Angle;
  marker.slot = 0;
  marker.x = after.PlanPosition[board::kPlanTail];
  // Half the full width, measured from the centre line: a tail 36 wide puts the marker at y = 18.
  marker.y = after.PlanWidth[board::kPlanTail] / 2;
  marker.length = after.PlanPosition[board::kPlanBow];
  marker.angle = designer::tailMarkerAngle(after);
  marker.colour = designer::PointColours[board::kPlanTail];
  drawSpinnerMarker(marker);
}

}  // namespace kor::designer
