/*
 * Connects the Measure and Scan commands to the session: both handlers run a session query and
 * pass its result to the shell's refresh. For the lift scan the session gets a callback, so it
 * decides when the search is drawn, while canvas, scales and speed come from the window.
 */
#include "apps/designer/editing/dimension_scan.h"

#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "core/designer/design_session.h"
#include "core/shapelib/draw_rocker_scan.h"

namespace kor::designer {

void MeasureBoard(DesignShell& window) { window.refresh(window.session().measure()); }

void ScanRockerLift(DesignShell& window) {
  // The search is drawn on the view with its scales as it goes.
  const auto scan = [&window](board::BoardRecord& record, float lift, board::Integer forward) {
    const designer::ViewScale& scale = window.drawing().scale();
    const float x = shapelib::ScanRocker(window.view()->canvas(), record, lift, forward,
                                         window.currentPreferences().rockerScanSpeed, scale.xScale,
                                         scale.yScale);
    // The finished drawing is shown before the reached position goes back to the session.
    window.view()->showDrawn();
    return x;
  };
  window.refresh(window.session().scanRockerLift(scan));
}

void installDimensionScans(DesignShell& window) {
  window.setCommandHandler(CommandId::Measure, [&window] { MeasureBoard(window); });
  window.setCommandHandler(CommandId::Scan, [&window] { ScanRockerLift(window); });
}

}  // namespace kor::designer
