#pragma once
// ViewDrawing: draws the current board into the shell's design view. The
// scales are the session's, the pen counters live here; the arithmetic of the fits and
// the drawing of the curves are the core's. Drawing accumulates in the view's
// picture until the view is cleared, so with auto clear off earlier versions
// of a curve stay visible (in other pen styles when patterned lines are on).

#include <optional>
#include <string>

#include "core/designer/board_picture.h"
#include "core/designer/marker_memory.h"
#include "core/designer/pen_counters.h"
#include "core/designer/spinner_markers.h"
#include "core/designer/view_fit.h"
#include "core/designer/view_scale.h"

namespace kor::designer {

class DesignShell;

class ViewDrawing {
 public:
  explicit ViewDrawing(DesignShell& shell);

  // Fit the scales and the window origin to the current board and draw it:
  // the outline in the plan modes, the rocker and deck lines in the foil
  // modes. Return false when the fit failed (its box has been shown).
  bool FitPlanView();
  bool FitFoilView();
  // Draw with the current scales.
  void DrawPlanView();
  void DrawRockerLine();
  void DrawDeckLine();
  // Forgets every marker, puts the window origin back to (0, 0) unless a
  // picture is preserved, and clears the view.
  void ClearView();

  // A V position marked below the zero line: kind 0 "V Start", 1 "V Max.",
  // 2 "V End"; x in cm from the tail.
  void DrawVMarker(double x, int kind);
  // Moves a spinner's exclusive-or marker to the point being changed.
  void drawSpinnerMarker(const designer::SpinnerMarker& marker);
  // After a roundness step: the tail curve drawn from `before` is erased
  // and the one of `after` drawn, both in exclusive-or mode, and without
  // wingers a tangent marker is put at the tail point. Plan modes only.
  void redrawTailCurve(const board::BoardRecord& before, board::BoardRecord& after);

  // The knots and handles of the control group (twice the segment number).
  void ShowBezierControls(int group);

  // While a station is dragged the curves are drawn without antialiasing,
  // whatever the "Antialias" switch says, so each frame is quick.
  void suspendAntialias(bool suspended) { m_antialiasSuspended = suspended; }

  const designer::ViewScale& scale() const { return m_scale; }
  const designer::PenCounters& penCounters() const { return m_pens; }
  designer::MarkerMemory& markers() { return m_markers; }

 private:
  // One of the core's drawing steps on the view with the current board, mode,
  // scales and display options; a failed step shows its box.
  using CurveDrawer = std::optional<Error> (*)(canvas::Canvas&, board::BoardRecord&, int,
                                               const designer::ViewScale&,
                                               const designer::PictureOptions&,
                                               designer::PenCounters&);
  void drawCurves(CurveDrawer draw);
  // The board compared with (Boards > Compare With), under the current one.
  void drawGhost();
  // The display options from the tool bar switches and the preferences.
  designer::PictureOptions pictureOptions() const;
  double analysisScale() const;
  // The "Antialias" switch, unless a station drag suspends it.
  bool antialiased() const;
  // The view as the fits see it, and its shrinking to a fit's height.
  designer::ViewFrame viewFrame() const;
  void shrinkView(int height);
  // The start of a fit: its status text, copy-pen drawing with a solid pen.
  void beginFit(const char* status);
  // Takes a fit's scales and view height; a failed fit shows its box and
  // gives false.
  bool takeFit(const Result<designer::ViewFit>& fit, const designer::ViewFrame& frame);
  void setWindowOrigin();

  DesignShell& m_window;         // the shell it draws for
  designer::ViewScale& m_scale;  // the session's view scales
  designer::PenCounters m_pens;
  designer::MarkerMemory m_markers;
  bool m_antialiasSuspended = false;
  // The board whose width last set the plan's scale: its note is shown once.
  std::string m_widthNotedFor;
};

}  // namespace kor::designer
