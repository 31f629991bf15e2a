#include "apps/designer/editing/view_drawing.h"

#include <cmath>
#include <exception>

#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "core/designer/panel_steps.h"
#include "core/designer/shell_rules.h"
#include "core/designer/view_fit.h"
#include "core/shapelib/curve_control.h"
#include "core/shapelib/draw_bezier.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_flat_areas.h"
#include "core/shapelib/rulers.h"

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
  return false;
}

void showError(DesignShell& window, const Error& error) {
  window.prompter().message(QString::fromStdString(error.title),
                            QString::fromStdString(error.message), QMessageBox::Ok,
                            kor::qt::Icon::Critical);
}

long whole(double v) { return std::lround(v); }

}  // namespace

ViewDrawing::ViewDrawing(DesignShell& shell)
    : m_window(shell), m_scale(shell.session().viewScale()) {}

void ViewDrawing::ClearView() {
  m_markers.clear();
  DesignView* view = m_window.view();
  // A preserved picture was drawn under the current origin; keep it.
  if (!view->hasBackground()) view->canvas().setWindowOrigin(0, 0);
  view->clearView();
}

void ViewDrawing::setWindowOrigin() {
  m_window.view()->canvas().setWindowOrigin(-m_scale.marginX, m_scale.originY);
}

designer::ViewFrame ViewDrawing::viewFrame() const {
  const kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  designer::ViewFrame frame;
  frame.width = canvas.width();
  frame.height = canvas.height();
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

void ViewDrawing::beginFit(const char* status) {
  m_window.SetStatus(status);
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  canvas.setRasterMode(canvas::RasterMode::CopyPen);
  canvas.setPen({});
}

bool ViewDrawing::takeFit(const Result<designer::ViewFit>& fit, const designer::ViewFrame& frame) {
  if (!fit) {
    showError(m_window, fit.error());
    m_window.SetStatus({});
    return false;
  }
  m_scale = fit->scale;
  if (fit->viewHeight < frame.height) shrinkView(static_cast<int>(fit->viewHeight));
  return true;
}

bool ViewDrawing::FitPlanView() {
  board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return false;
  beginFit("Fitting Plan Shape");
  const designer::ViewFrame frame = viewFrame();
  const auto fit = designer::fitPlanScales(m_scale, frame, slot->record);
  if (!takeFit(fit, frame)) return false;
  if (fit->fitWarning) {
    const Error warning = designer::fitWarning();
    m_window.prompter().message(QString::fromStdString(warning.title),
                                QString::fromStdString(warning.message), QMessageBox::Ok,
                                kor::qt::Icon::Exclamation);
  }
  setWindowOrigin();
  DrawPlanView();
  return true;
}

bool ViewDrawing::FitFoilView() {
  board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return false;
  beginFit("Fitting Foil Shape");
  const int mode = m_window.designMode();
  const designer::ViewFrame frame = viewFrame();
  const auto fit =
      designer::fitFoilScales(m_scale, frame, slot->record, mode == designer::kExpandedFoilView);
  if (!takeFit(fit, frame)) return false;
  setWindowOrigin();
  if (mode == 1 || mode == 5 || mode == 7 || mode == 8) DrawRockerLine();
  if (mode == 1 || mode == 5 || mode == 6 || mode == 8) DrawDeckLine();
  return true;
}

void ViewDrawing::drawFrame() {
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  if (checked(m_window, "Rulers")) {
    shapelib::PlotRulers(canvas, m_scale.xScale, m_window.displayUnits(),
                         m_scale.yScale / m_scale.xScale, whole(-m_scale.marginX),
                         whole(m_scale.originY), canvas.width(), canvas.height(), 0);
  } else {
    setWindowOrigin();
  }
  const board::BoardRecord& record = m_window.boards().current()->record;
  const canvas::Pen pen = canvas.pen();
  canvas.setPen({canvas::colors::kBaseLine, 1.0, canvas::PenStyle::Solid});
  canvas.line({0, 0}, {record.PlanPosition[board::kPlanBow] * m_scale.xScale, 0});
  canvas.setPen(pen);
}

void ViewDrawing::showDrawError(const std::string& description, const std::string& stepName,
                                bool plan) {
  showError(m_window, plan ? designer::planDrawError(description, stepName)
                           : designer::deckDrawError(description));
}

void ViewDrawing::DrawPlanView() {
  board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return;
  board::BoardRecord& record = slot->record;
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const bool antialias = antialiased();
  canvas.setAntialias(antialias);
  std::string step = checked(m_window, "Rulers") ? "Plotting Rulers" : "Setting Window Origin";
  try {
    drawFrame();
    if (checked(m_window, "Datum")) {
      const settings::DesignerPreferences prefs = m_window.currentPreferences();
      canvas.setPen({canvas::colors::kGrey, 1.0, canvas::PenStyle::Solid});
      const double top = -m_scale.originY - canvas.height();
      const double bottom = -m_scale.originY + canvas.height();
      for (double x :
           {static_cast<double>(prefs.planDatumFromTail),
            static_cast<double>(record.PlanPosition[board::kPlanBow]) - prefs.planDatumFromNose}) {
        canvas.line({x * m_scale.xScale, top}, {x * m_scale.xScale, bottom});
      }
    }
    canvas.setPen({canvas::colors::kBlack, 1.0,
                   designer::nextPenStyle(m_pens.outline, checked(m_window, "Pattern"))});
    step = "Showing Bezier Controls";
    if (m_window.selectedSegment() >= 0) ShowBezierControls(m_window.selectedSegment());
    step = "Drawing Plan Bevels";
    if (m_window.designMode() == kPlanFlatAreas) {
      shapelib::PLANBev(canvas, record, m_scale.xScale, m_scale.yScale, board::kTrue);
    }
    step = "Drawing Plan Shape";
    shapelib::PLANDRAW(canvas, record, m_scale.xScale, m_scale.yScale, board::kTrue,
                       flag(checked(m_window, "Markers")), flag(m_window.curveAnalysis()),
                       analysisScale(), 0, m_window.displayUnits(), flag(antialias));
  } catch (const std::exception& e) {
    showDrawError(e.what(), step, true);
  }
  m_window.view()->showDrawn();
  m_window.SetStatus({});
}

// The curve-analysis scale: the "Analysis Curve Scale" slider's value divided
// by 10, so 100 with the slider at its start value of 1000.
double ViewDrawing::analysisScale() const {
  return m_window.session().display().analysisGradient / 10.0;
}

void ViewDrawing::DrawRockerLine() {
  board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return;
  board::BoardRecord& record = slot->record;
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const bool antialias = antialiased();
  const int mode = m_window.designMode();
  canvas.setAntialias(antialias);
  try {
    drawFrame();
    if ((mode == 1 || mode == 5) && checked(m_window, "Datum")) {
      const settings::DesignerPreferences prefs = m_window.currentPreferences();
      canvas.setPen({canvas::colors::kGrey, 1.0, canvas::PenStyle::Solid});
      const double y = -prefs.foilDatumAboveZero * m_scale.yScale;
      canvas.line({0, y}, {record.PlanPosition[board::kPlanBow] * m_scale.xScale, y});
    }
    canvas.setPen({canvas::colors::kBlack, 1.0,
                   designer::nextPenStyle(m_pens.rocker, checked(m_window, "Pattern"))});
    if (mode == 5 || mode == 8) shapelib::FOILBev(canvas, record, m_scale.xScale, m_scale.yScale);
    if (m_window.selectedSegment() >= 0) ShowBezierControls(m_window.selectedSegment());
    shapelib::ROCKERDRAW(canvas, record, m_scale.xScale, m_scale.yScale,
                         flag(checked(m_window, "Markers")), flag(m_window.curveAnalysis()),
                         analysisScale(), 0, flag(antialias));
    if (!m_window.curveAnalysis()) {
      if (record.VStart != record.VMaxPosition) DrawVMarker(record.VStart, 0);
      DrawVMarker(record.VMaxPosition, 1);
      DrawVMarker(record.VEnd, 2);
    }
  } catch (const std::exception& e) {
    showDrawError(e.what(), {}, false);
  }
  m_window.view()->showDrawn();
  m_window.SetStatus({});
}

void ViewDrawing::DrawDeckLine() {
  board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return;
  board::BoardRecord& record = slot->record;
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const bool antialias = antialiased();
  canvas.setAntialias(antialias);
  setWindowOrigin();
  try {
    if (m_window.designMode() == kDeckLineOnly) {
      // The rocker has not been drawn: the deck brings its own frame.
      drawFrame();
      canvas.setPen({canvas::colors::kBlack, 1.0,
                     designer::nextPenStyle(m_pens.deck, checked(m_window, "Pattern"))});
      if (m_window.selectedSegment() >= 0) ShowBezierControls(m_window.selectedSegment());
    }
    shapelib::DECKDRAW(canvas, record, m_scale.xScale, m_scale.yScale,
                       flag(checked(m_window, "Markers")), flag(m_window.curveAnalysis()),
                       analysisScale(), 0, m_window.displayUnits(), flag(antialias));
  } catch (const std::exception& e) {
    showDrawError(e.what(), {}, false);
  }
  m_window.view()->showDrawn();
  m_window.SetStatus({});
}

void ViewDrawing::DrawVMarker(double x, int kind) {
  static const char* const kLabels[] = {"V Start", "V Max.", "V End"};
  if (kind < 0 || kind > 2) return;
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const canvas::Pen pen = canvas.pen();
  const canvas::Font font = canvas.font();
  canvas.setPen({canvas::colors::kBlack, 1.0, canvas::PenStyle::Solid});
  canvas::Font plain = font;
  plain.italic = false;
  plain.bold = false;
  plain.pointSize = 8.25;
  canvas.setFont(plain);
  const double px = std::round(x * m_scale.xScale);
  canvas.line({px - 3, 4}, {px, 1});
  canvas.line({px + 3, 4}, {px, 1});
  canvas.line({px, 1}, {px, 10});
  const double half = canvas.textWidth(kLabels[kind]) / 2;
  canvas.text({px - half >= 0 ? px - half : px, 10}, kLabels[kind]);
  plain.italic = true;
  canvas.setFont(plain);
  canvas.setPen(pen);
}

void ViewDrawing::ShowBezierControls(int group) {
  const board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return;
  const board::BoardRecord& record = slot->record;
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const canvas::Pen pen = canvas.pen();
  const bool fillTransparent = canvas.fillTransparent();
  const canvas::Color fill = canvas.fillColor();
  canvas.setFill(true);
  const double divisor = designer::isPlanMode(m_window.designMode()) ? 2 : 1;
  shapelib::PointPair points{-1, -1};
  shapelib::bez_numbers(group, record.FlexiSegment[0], record.HasWingers, record.WingerCount,
                        points);
  const auto device = [&](const board::CurvePoint& p) {
    return shapelib::PointPair{
        static_cast<std::int32_t>(std::lround(p.X * m_scale.xScale)),
        static_cast<std::int32_t>(std::lround(-(p.Y / divisor) * m_scale.yScale))};
  };
  for (int index : points) {
    if (index < 0 || index >= static_cast<int>(record.BezierKnot.size())) continue;
    const auto i = static_cast<std::size_t>(index);
    shapelib::bez_control(canvas, device(record.BezierKnot[i]), device(record.BezierHandle[i]));
  }
  canvas.setPen(pen);
  canvas.setFill(fillTransparent, fill);
}

void ViewDrawing::drawSpinnerMarker(const designer::SpinnerMarker& marker) {
  const board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return;
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const int designMode = m_window.designMode();
  using Kind = designer::SpinnerMarker::Kind;
  if (marker.kind == Kind::Angle) {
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

void ViewDrawing::redrawTailCurve(const board::BoardRecord& before, board::BoardRecord& after) {
  if (!designer::isPlanMode(m_window.designMode())) return;
  kor::qt::ImageCanvas& canvas = m_window.view()->canvas();
  const canvas::RasterMode mode = canvas.rasterMode();
  canvas.setRasterMode(canvas::RasterMode::NotXorPen);
  board::BoardRecord previous = before;
  shapelib::eliptical_curve(canvas, previous, m_scale.xScale, m_scale.yScale, board::kTrue);
  shapelib::eliptical_curve(canvas, after, m_scale.xScale, m_scale.yScale, board::kTrue);
  canvas.setRasterMode(mode);
  m_window.view()->showDrawn();
  if (after.HasWingers != 0) return;
  designer::SpinnerMarker marker;
  marker.kind = designer::SpinnerMarker::Kind::Angle;
  marker.slot = 0;
  marker.x = after.PlanPosition[board::kPlanTail];
  marker.y = after.PlanWidth[board::kPlanTail] / 2;
  marker.length = after.PlanPosition[board::kPlanBow];
  marker.angle = designer::tailMarkerAngle(after);
  marker.colour = designer::PointColours[board::kPlanTail];
  drawSpinnerMarker(marker);
}

}  // namespace kor::designer
