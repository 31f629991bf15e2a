// Mf: the recalculation, the design modes, the enabled state of the
// commands, the panel groups, and the display and scale choices.

#include <QMdiArea>
#include <QMenu>
#include <new>

#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/designer_texts.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/status_panels.h"
#include "core/designer/board_figures.h"
#include "core/designer/shell_rules.h"
#include "core/designer/xor_drawing.h"
#include "core/text/number_format.h"
#include "core/units/length_format.h"
#include "core/units/length_parse.h"

namespace kor::designer {

using kor::qt::Icon;

namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr PanelId kPlanGroup[] = {PanelId::kPlanLengths, PanelId::kWidths, PanelId::kPlanAngles,
                                  PanelId::kPlanRoundness};
constexpr PanelId kFoilGroup[] = {PanelId::kFoilLengths, PanelId::kThickness, PanelId::kRockerLift,
                                  PanelId::kDeckAngles, PanelId::kKickAngles};

}  // namespace

// ---------------------------------------------------------------------------
// The recalculation.

void Mf::RedrawDesign(bool updateButtons) {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) {
    m_prompter->message(texts::kWarningTitle, texts::kLoadBoardFirst, QMessageBox::Ok,
                        Icon::Critical);
    return;
  }
  try {
    if (isPlanDrawingMode(m_mode) || isFoilDrawingMode(m_mode)) {
      m_parameterPanels->ReadPanelsIntoBoard();
      calculateBoard();
      if (m_actions.value("AutoCLS")->isChecked()) ClearView();
      if (isPlanDrawingMode(m_mode)) {
        m_drawing->FitPlanView();
      } else {
        m_drawing->FitFoilView();
      }
    }
    if (updateButtons) {
      const auto state = slot->history.Addin(slot->record);
      applyUndoRedo(state.undoEnabled, state.redoEnabled);
    }
    updateStatusFigures();
  } catch (const std::bad_alloc& e) {
    EmergencySave(QString::fromLocal8Bit(e.what()), 7);
  } catch (const std::exception& e) {
    EmergencySave(QString::fromLocal8Bit(e.what()), 51);
  }
}

void Mf::calculateBoard() {
  board::BoardRecord& record = m_boards.current()->record;
  record.CalcMarker = 3;
  board::setDesignerName(record, *m_context.userName);
}

void Mf::updateStatusFigures() {
  const board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return;
  const auto volume = quickVolumeLitres(slot->record);
  m_status->setText(
      "QVol", volume ? "Total Volume = " +
                           QString::fromStdString(text::formatNumber(*volume, "##0")) + " litres"
                     : QString());
  const auto length = rockerLineLength(slot->record);
  m_status->setText("Length", length ? "Length = " +
                                           QString::fromStdString(units::FormatLength(
                                               static_cast<units::DisplayUnits>(m_units),
                                               units::LengthKind::Long, *length)) +
                                           "  "
                                     : QString());
}

void Mf::applyUndoRedo(bool undoEnabled, bool redoEnabled) {
  setRule("Undo", undoEnabled);
  setRule("Redo", redoEnabled);
}

void Mf::undo() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return;
  const auto state = slot->history.UnDo(slot->record);
  applyUndoRedo(state.undoEnabled, state.redoEnabled);
  ShowBoardInPanels();
  RedrawDesign(false);
  emit currentBoardChanged();
}

void Mf::redo() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return;
  const auto state = slot->history.Redo(slot->record);
  applyUndoRedo(state.undoEnabled, state.redoEnabled);
  ShowBoardInPanels();
  RedrawDesign(false);
  emit currentBoardChanged();
}

void Mf::redrawIfLoaded() {
  if (!m_boards.empty() && !isWindowMode(m_mode)) RedrawDesign(true);
}

void Mf::ClearView() { m_drawing->ClearView(); }

void Mf::ShowBoardInPanels() {
  const board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return;
  m_parameterPanels->ShowBoardInPanels();
  const bool scale3D = board::isSet(slot->record.ScaleMode3D);
  m_actions.value("ScaleMode")->setText(scale3D ? "2D Scale Mode" : "3D Scale Mode");
  m_status->setText("3D2D", scale3D ? "3D" : "2D");
  placeWingersPanel();
  updateSegmentButtons();
}

void Mf::placeWingersPanel() {
  const board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return;
  PanelWindow* wingers = panel(PanelId::kWingers);
  const bool hasWingers = slot->record.HasWingers == board::kTrue;
  if (!hasWingers) {
    wingers->hide();
  } else if (!wingers->isVisible() && !isWindowMode(m_mode)) {
    const settings::WindowPosition& at = m_prefs.window(PanelId::kWingers);
    wingers->place(showsFoilPanels(m_mode) ? kPanelMinimised : kPanelNormal, at.x, at.y);
  }
}

void Mf::curveOptionsChanged() {
  if (!m_boards.current()) return;
  m_parameterPanels->curveOptionsChanged();
  updateSegmentButtons();
}

// ---------------------------------------------------------------------------
// Design modes.

void Mf::SetDesignMode(int mode, bool pressed, bool fromButton) {
  setRule("Fittings", !isWindowMode(mode));
  ClearView();
  if (!pressed) {
    // Releasing the pressed mode button leaves the plan shape as the mode
    // without redrawing.
    m_mode = kPlanShape;
    return;
  }
  m_mode = mode;
  applyModeCommandStates();

  if (showsFoilPanels(mode)) {
    limitViewHeight();
    SetFoilPanels(kPanelNormal);
    SetPlanPanels(kPanelMinimised);
    panel(PanelId::kWatchWindow)->show();
    panel(PanelId::kWatchWindow)->setPanelState(kPanelNormal);
  }
  board::BoardList::Slot* slot = m_boards.current();
  if (slot && recalculatesPlanLength(mode, m_previousMode, board::isSet(slot->record.ScaleMode3D),
                                     fromButton)) {
    recalculatePlanLength();
  }
  if (mode == kPlanShape) {
    limitViewHeight();
    SetPlanPanels(kPanelNormal);
    SetFoilPanels(kPanelMinimised);
    panel(PanelId::kWatchWindow)->show();
    panel(PanelId::kWatchWindow)->setPanelState(kPanelNormal);
  }
  if (isWindowMode(mode)) {
    SetPlanPanels(kPanelMinimised);
    SetFoilPanels(kPanelMinimised);
    setRule("PreservePicture", false);
    m_toolbarMain->hide();
    m_toolbarBez->hide();
    m_status->setText("Wide", "Not Available");
    m_status->setText("FromTail", "Not Available");
    if (mode == kViewer3D) {
      panel(PanelId::kWatchWindow)->hide();
      m_view->hide();
      m_toolbar3D->show();
      restoreToolbarLayout(m_toolbar3D);
      for (auto& [id, window] : m_panels) window->hide();
    } else {
      panel(PanelId::kWatchWindow)->setPanelState(kPanelMinimised);
      m_view->setBackgroundColor(Qt::black);
      m_toolbarShape->show();
      restoreToolbarLayout(m_toolbarShape);
      m_view->hide();
    }
  }
  updateSegmentButtons();
  if (!isWindowMode(mode) && slot) RedrawDesign(true);
  m_previousMode = mode;
  m_expandedView = mode == kExpandedFoil;
}

void Mf::ReturnToDesign(int from) {
  setRule("PreservePicture", true);
  m_toolbarMain->show();
  if (from == 0) {
    m_actions.value("Viewer3D")->setChecked(false);
    m_toolbar3D->hide();
    m_toolbarBez->setVisible(m_actions.value("BezTool")->isChecked());
    m_view->setBackgroundColor(Qt::white);
    m_view->show();
    SetStatus({});
  } else {
    m_view->setBackgroundColor(Qt::white);
    m_toolbarShape->hide();
    for (QAction* button : m_toolbarShape->actions()) {
      if (button->isCheckable()) button->setChecked(false);
    }
    m_view->show();
  }
  m_view->clearBackground();
  ClearView();
  for (int other = 0; other < kDesignModeCount; ++other) {
    const QString key = fromView(designModeButtonKey(other));
    if (!key.isEmpty()) m_actions.value(key)->setChecked(other == kPlanShape);
  }
  SetDesignMode(kPlanShape, true);
  panel(PanelId::kWatchWindow)->show();
}

void Mf::applyModeCommandStates() {
  const bool designing = !isWindowMode(m_mode);
  for (const char* key : {"Options", "Scales", "Window"}) {
    m_menus.value(key)->menuAction()->setEnabled(designing);
  }
  setRule("Fittings", designing);
  UpdateFileCommands();
}

void Mf::UpdateFileCommands() {
  const FileCommandState state = fileCommandState(m_boards.LastIndex() + 1, m_mode);
  setRule("Open", state.open);
  setRule("Close", state.close);
  for (const char* key : {"Save", "SaveAs", "SavePicture", "ExportVRML"}) {
    setRule(key, state.save);
  }
  setRule("PreservePicture", state.preservePicture);
  if (m_boards.empty()) {
    for (const QString& key : m_toolbarBez->keys()) setRule(key, false);
  }
}

void Mf::EnableBoardCommands(bool on) {
  for (const char* key :
       {"Calculate", "Measure", "ResizeWizard", "Plan", "Foil", "Rail", "VDesign", "Viewer3D",
        "Shape", "PlanBevels", "FoilBevels", "DeckOnly", "RockerOnly", "Expand", "Scan"}) {
    setRule(key, on);
  }
  for (const char* key : {"PlanProp", "FoilPropDeck", "FoilPropRock"}) setRule(key, on);
  updateSegmentButtons();
}

void Mf::updateSegmentButtons() {
  const board::BoardList::Slot* slot = m_boards.current();
  for (int s = 0; s < kSegmentCount; ++s) {
    QAction* button = m_actions.value(fromView(kSegmentKeys[static_cast<std::size_t>(s)]));
    const bool on = slot && segmentButtonEnabled(s, m_mode, slot->record);
    setRule(button, on);
    if (!on && button->isChecked()) {
      button->setChecked(false);
      selectSegment(s, false);
    }
  }
}

void Mf::selectSegment(int segment, bool pressed, bool showControls) {
  // The controls are drawn in exclusive-or mode: drawn once they show, drawn
  // again they are gone.
  const auto toggleControls = [&](int group) {
    if (!showControls || group < 0 || !m_boards.current()) return;
    if (!isPlanDrawingMode(m_mode) && !isFoilDrawingMode(m_mode)) return;
    kor::qt::ImageCanvas& canvas = m_view->canvas();
    const CanvasState state = saveCanvasState(canvas);
    beginXorDrawing(canvas, m_drawing->scale(), canvas::PenStyle::Solid);
    m_drawing->ShowBezierControls(group);
    restoreCanvasState(canvas, state);
    m_view->showDrawn();
  };
  if (pressed) {
    for (int s = 0; s < kSegmentCount; ++s) {
      if (s != segment) {
        m_actions.value(fromView(kSegmentKeys[static_cast<std::size_t>(s)]))->setChecked(false);
      }
    }
    if (m_selectedSegment != 2 * segment) {
      toggleControls(m_selectedSegment);
      toggleControls(2 * segment);
    }
    m_selectedSegment = 2 * segment;
    m_flexiEditing = true;
  } else if (m_selectedSegment == 2 * segment) {
    toggleControls(m_selectedSegment);
    m_selectedSegment = -1;
    m_flexiEditing = false;
  }
  setRule("ResetFlexi", m_flexiEditing);
}

void Mf::resetFlexiCurve() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot || m_selectedSegment < 0) return;
  if (resetFlexiSegment(slot->record, m_selectedSegment / 2)) RedrawDesign(true);
}

// ---------------------------------------------------------------------------
// Panel groups.

void Mf::SetPlanPanels(int state) {
  for (PanelId id : kPlanGroup) panel(id)->hide();
  const board::BoardList::Slot* slot = m_boards.current();
  PanelWindow* wingers = panel(PanelId::kWingers);
  const bool wingersTakePart = slot && slot->record.HasWingers != 0;
  if (wingersTakePart) wingers->hide();
  for (PanelId id : kPlanGroup) {
    panel(id)->show();
    panel(id)->setPanelState(state);
  }
  if (wingersTakePart && slot->record.HasWingers == board::kTrue) {
    wingers->show();
    wingers->setPanelState(state);
  } else {
    wingers->hide();
  }
  if (state == kPanelNormal) m_actions.value("Scan")->setVisible(false);
}

void Mf::SetFoilPanels(int state) {
  for (PanelId id : kFoilGroup) panel(id)->hide();
  for (PanelId id : kFoilGroup) {
    panel(id)->show();
    panel(id)->setPanelState(state);
  }
  if (state == kPanelNormal) m_actions.value("Scan")->setVisible(true);
}

void Mf::arrangeIcons() {
  const QRect area = m_panelArea->viewport()->rect();
  int x = 0;
  for (QMdiSubWindow* window : m_panelArea->subWindowList()) {
    if (!window->isVisible() || !window->isMinimized()) continue;
    const QSize size = window->size();
    if (x > 0 && x + size.width() > area.width()) x = 0;
    window->move(x, area.height() - size.height());
    x += size.width();
  }
}

void Mf::setAnalysisShown(bool shown) { m_analysisPanel->setVisible(shown); }

// ---------------------------------------------------------------------------
// Units, scale mode, scale choice, display choices.

void Mf::SetDisplayUnits(int units) {
  units = units == 0 ? 0 : 1;
  m_actions.value("Metric")->setChecked(units == 0);
  m_actions.value("Imperial")->setChecked(units == 1);
  m_status->setText("Unit", units == 0 ? "Metric" : "Imperial");
  if (m_parameterPanels && units != m_units) m_parameterPanels->displayUnitsChanged(units);
  m_units = units;
  updateStatusFigures();
}

void Mf::toggleScaleMode() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return;
  board::BoardRecord& record = slot->record;
  if (board::isSet(record.ScaleMode3D)) {
    record.ScaleMode3D = board::kFalse;
    recalculatePlanLength();
  } else {
    record.ScaleMode3D = board::kTrue;
    record.PlanPosition[board::kPlanBow] = record.FoilPosition[board::kFoilBow];
  }
  ShowBoardInPanels();
}

void Mf::recalculatePlanLength() {
  board::BoardRecord& record = m_boards.current()->record;
  SetStatus(texts::kStatusRockerLength);
  if (const auto length = rockerLineLength(record)) {
    record.PlanPosition[board::kPlanBow] = static_cast<board::Single>(*length);
  }
  SetStatus({});
}

void Mf::applyScaleChecks() {
  m_actions.value("AutoScale")->setChecked(m_scaleEntry == kAutoScaleEntry);
  for (int feet = kFirstScaleFeet; feet <= kLastScaleFeet; ++feet) {
    m_actions.value(QString("UserScale%1").arg(feet))->setChecked(m_scaleEntry == feet);
  }
  m_actions.value("OwnScale")->setChecked(m_scaleEntry == kOwnScaleEntry);
}

void Mf::chooseAutoScale() {
  m_scaleEntry = kAutoScaleEntry;
  m_userScaleOn = false;
  applyScaleChecks();
}

void Mf::chooseUserScale(int feet) {
  m_scaleEntry = feet;
  m_userScaleOn = true;
  m_userScaleLength = kor::designer::userScaleLength(feet);
  applyScaleChecks();
}

void Mf::enterOwnScale() {
  // Until a length is accepted the previous choice stands.
  applyScaleChecks();
  const auto answer = m_prompter->input(texts::kUserScaleTitle, texts::kUserScalePrompt, {});
  if (!answer) return;
  const auto length = units::ParseLength(answer->toStdString(), units::ParseContext::Short);
  if (!length) {
    m_prompter->message(QString::fromStdString(length.error().title),
                        QString::fromStdString(length.error().message), QMessageBox::Ok,
                        Icon::Exclamation);
    return;
  }
  if (!(*length > 0)) return;
  m_scaleEntry = kOwnScaleEntry;
  m_userScaleOn = true;
  m_userScaleLength = *length;
  applyScaleChecks();
}

void Mf::setMidPointDisplay(int display) {
  display = display == 0 ? 0 : 1;
  if (m_parameterPanels && display != m_midDisplay)
    m_parameterPanels->midPointDisplayChanged(display);
  m_midDisplay = display;
  m_actions.value("MidPercent")->setChecked(m_midDisplay == 0);
  m_actions.value("MidRelative")->setChecked(m_midDisplay == 1);
}

void Mf::setEntryPointDisplay(int display) {
  display = display == 1 ? 1 : 0;
  if (m_parameterPanels && display != m_entryDisplay) {
    m_parameterPanels->entryPointDisplayChanged(display);
  }
  m_entryDisplay = display;
  m_actions.value("EntryStern")->setChecked(m_entryDisplay == 0);
  m_actions.value("EntryBow")->setChecked(m_entryDisplay == 1);
}

// ---------------------------------------------------------------------------
// Save Settings.

settings::DesignerPreferences Mf::currentPreferences() const {
  settings::DesignerPreferences prefs = m_prefs;
  for (const auto& [id, window] : m_panels) {
    if (id == PanelId::kWingers) continue;
    const QPoint at = window->placeTwips();
    prefs.window(id) = {at.x(), at.y()};
  }
  const board::BoardList::Slot* slot = m_boards.current();
  if (slot && board::isSet(slot->record.HasWingers)) {
    const QPoint at = panel(PanelId::kWingers)->placeTwips();
    prefs.window(PanelId::kWingers) = {at.x(), at.y()};
  }
  prefs.rulersOn = m_actions.value("Rulers")->isChecked();
  prefs.patternedLines = m_actions.value("Pattern")->isChecked();
  prefs.autoClearScreen = m_actions.value("AutoCLS")->isChecked();
  prefs.units = m_units;
  prefs.pointMarkers = m_actions.value("Markers")->isChecked();
  prefs.datumLines = m_actions.value("Datum")->isChecked();
  prefs.antialiasing = m_actions.value("Antialias")->isChecked();
  prefs.autoScale = m_userScaleOn ? 1 : 0;
  prefs.displayOfMidPoint = m_midDisplay;
  prefs.displayOfEntryPoint = m_entryDisplay;
  prefs.userScaleSize = static_cast<float>(m_userScaleLength);
  return prefs;
}

void Mf::SavePreferences() {
  SetPlanPanels(kPanelNormal);
  SetFoilPanels(kPanelNormal);
  limitViewHeight();
  const settings::DesignerPreferences prefs = currentPreferences();
  const board::BoardList::Slot* slot = m_boards.current();
  const bool wingers = slot && board::isSet(slot->record.HasWingers);
  const kor::Status saved = settings::SavePreferences(*m_context.store, prefs, wingers);
  if (!saved) {
    m_prompter->message(QString::fromStdString(saved.error().title),
                        QString::fromStdString(saved.error().message), QMessageBox::Ok,
                        Icon::Exclamation);
    return;
  }
  m_prefs = prefs;
}

}  // namespace kor::designer
