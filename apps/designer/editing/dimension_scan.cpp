#include "apps/designer/editing/dimension_scan.h"

#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "core/designer/measure_board.h"
#include "core/designer/scan_rocker_lift.h"
#include "core/shapelib/draw_rocker_scan.h"

namespace kor::designer {

namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void showError(DesignShell& window, const Error& error, kor::qt::Icon icon) {
  window.prompter().message(qs(error.title), qs(error.message), QMessageBox::Ok, icon);
}

units::DisplayUnits displayUnits(const DesignShell& window) {
  return static_cast<units::DisplayUnits>(window.displayUnits());
}

}  // namespace

void MeasureBoard(DesignShell& window) {
  board::BoardList::Slot* slot = window.boards().current();
  if (!slot) return;
  const units::DisplayUnits units = displayUnits(window);
  const designer::MeasurePrompt ask = designer::measurePrompt(units);
  const std::optional<QString> answer =
      window.prompter().input(qs(ask.title), qs(ask.prompt), qs(ask.proposed));
  if (!answer || answer->isEmpty()) return;
  const designer::MeasureOutcome outcome =
      designer::MeasureBoard(answer->toStdString(), slot->record, slot->path, units,
                             designer::shapeLibraryProbe(slot->record));
  if (outcome.parseError) showError(window, *outcome.parseError, kor::qt::Icon::Exclamation);
  if (outcome.warning) showError(window, *outcome.warning, kor::qt::Icon::Critical);
  if (outcome.report) {
    window.prompter().message(qs(designer::kDimensionScanTitle), qs(*outcome.report),
                              QMessageBox::Ok, kor::qt::Icon::Information);
  }
}

void ScanRockerLift(DesignShell& window) {
  board::BoardList::Slot* slot = window.boards().current();
  if (!slot) return;
  const std::optional<QString> answer = window.prompter().input(
      qs(designer::kDimensionScanTitle), qs(designer::kScanPrompt), qs(designer::kScanProposed));
  if (!answer) return;
  const designer::ScanLift scan = designer::readScanLift(answer->toStdString());
  if (scan.parseError) showError(window, *scan.parseError, kor::qt::Icon::Exclamation);
  if (!scan.lift) return;
  const QMessageBox::StandardButton direction = window.prompter().message(
      qs(designer::kDimensionScanTitle), qs(designer::kScanQuestion),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, kor::qt::Icon::Question);
  if (direction != QMessageBox::Yes && direction != QMessageBox::No) return;
  const board::Integer forward = direction == QMessageBox::Yes ? board::kTrue : board::kFalse;
  const designer::ViewScale& scale = window.drawing().scale();
  const float x =
      shapelib::ScanRocker(window.view()->canvas(), slot->record, *scan.lift, forward,
                           window.currentPreferences().rockerScanSpeed, scale.xScale, scale.yScale);
  window.view()->showDrawn();
  window.prompter().message(qs(designer::kDimensionScanTitle),
                            qs(designer::scanReport(*scan.lift, x, displayUnits(window))),
                            QMessageBox::Ok, kor::qt::Icon::Information);
}

void installDimensionScans(DesignShell& window) {
  window.setCommandHandler("Measure", [&window] { MeasureBoard(window); });
  window.setCommandHandler("Scan", [&window] { ScanRockerLift(window); });
}

}  // namespace kor::designer
