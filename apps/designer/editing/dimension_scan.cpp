#include "apps/designer/editing/dimension_scan.h"

#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/main_window.h"
#include "core/editing/measure_board.h"
#include "core/editing/scan_rocker_lift.h"
#include "core/shapelib/draw_rocker_scan.h"

namespace kor::designer {

namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void showError(Mf& window, const Error& error, kor::qt::Icon icon) {
  window.prompter().message(qs(error.title), qs(error.message), QMessageBox::Ok, icon);
}

units::DisplayUnits displayUnits(const Mf& window) {
  return static_cast<units::DisplayUnits>(window.displayUnits());
}

}  // namespace

void MeasureBoard(Mf& window) {
  board::BoardList::Slot* slot = window.boards().current();
  if (!slot) return;
  const units::DisplayUnits units = displayUnits(window);
  const editing::MeasurePrompt ask = editing::measurePrompt(units);
  const std::optional<QString> answer =
      window.prompter().input(qs(ask.title), qs(ask.prompt), qs(ask.proposed));
  if (!answer || answer->isEmpty()) return;
  const editing::MeasureOutcome outcome =
      editing::MeasureBoard(answer->toStdString(), slot->record, slot->path, units,
                            editing::shapeLibraryProbe(slot->record));
  if (outcome.parseError) showError(window, *outcome.parseError, kor::qt::Icon::Exclamation);
  if (outcome.warning) showError(window, *outcome.warning, kor::qt::Icon::Critical);
  if (outcome.report) {
    window.prompter().message(qs(editing::kDimensionScanTitle), qs(*outcome.report),
                              QMessageBox::Ok, kor::qt::Icon::Information);
  }
}

void ScanRockerLift(Mf& window) {
  board::BoardList::Slot* slot = window.boards().current();
  if (!slot) return;
  const std::optional<QString> answer = window.prompter().input(
      qs(editing::kDimensionScanTitle), qs(editing::kScanPrompt), qs(editing::kScanProposed));
  if (!answer) return;
  const editing::ScanLift scan = editing::readScanLift(answer->toStdString());
  if (scan.parseError) showError(window, *scan.parseError, kor::qt::Icon::Exclamation);
  if (!scan.lift) return;
  const QMessageBox::StandardButton direction = window.prompter().message(
      qs(editing::kDimensionScanTitle), qs(editing::kScanQuestion),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, kor::qt::Icon::Question);
  if (direction != QMessageBox::Yes && direction != QMessageBox::No) return;
  const board::Integer forward = direction == QMessageBox::Yes ? board::kTrue : board::kFalse;
  const editing::ViewScale& scale = window.drawing().scale();
  const float x =
      shapelib::ScanRocker(window.view()->canvas(), slot->record, *scan.lift, forward,
                           window.currentPreferences().rockerScanSpeed, scale.xScale, scale.yScale);
  window.view()->showDrawn();
  window.prompter().message(qs(editing::kDimensionScanTitle),
                            qs(editing::scanReport(*scan.lift, x, displayUnits(window))),
                            QMessageBox::Ok, kor::qt::Icon::Information);
}

void installDimensionScans(Mf& window) {
  window.setCommandHandler("Measure", [&window] { MeasureBoard(window); });
  window.setCommandHandler("Scan", [&window] { ScanRockerLift(window); });
}

}  // namespace kor::designer
