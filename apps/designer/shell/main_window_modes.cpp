// Mf: the recalculation, the design modes, the enabled state of the
// commands, the panel groups, and the display and scale choices.

#include <QMdiArea>
#include <QMenu>
#include <map>
#include <new>
#include <utility>

#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/designer_texts.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/status_panels.h"
#include "core/designer/board_figures.h"
#include "core/designer/command_table.h"
#include "core/designer/design_mode.h"
#include "core/designer/shell_rules.h"
#include "core/designer/xor_drawing.h"
#include "core/units/length_format.h"

namespace kor::designer {

using kor::qt::Icon;

namespace {

// The wingers panel is left out because it depends on the board: SetPlanPanels handles it apart
// and shows it only when the board has wingers.
constexpr PanelId kPlanGroup[] = {PanelId::kPlanLengths, PanelId::kWidths, PanelId::kPlanAngles,
                                  PanelId::kPlanRoundness};
constexpr PanelId kFoilGroup[] = {PanelId::kFoilLengths, PanelId::kThickness, PanelId::kRockerLift,
                                  PanelId::kDeckAngles, PanelId::kKickAngles};

}  // namespace

// ---------------------------------------------------------------------------
// The recalculation.

void Mf::RedrawDesign(bool updateButtons) {
  if (!boards().current()) {
    (void)m_session->beginRecalculation();  // shows that a board must be loaded first
    return;
  }
  try {
    // When the session refuses, nothing has been cleared or drawn yet, so the old picture stays
    // and endRecalculation is not called.
    if (!m_session->beginRecalculation()) return;
    const DesignMode mode = designMode();
    // In a mode that draws neither plan nor foil, the steps up to the drawing are skipped, but the
    // recalculation is still ended, undo and redo and the status figures are still brought up to
    // date, and designRedrawn is still sent.
    if (isPlanDrawingMode(mode) || isFoilDrawingMode(mode)) {
      m_parameterPanels->showValues();
      // Clearing has to come before the fit. With autoClear off, the new outline is drawn over
      // what the view already holds.
      if (m_session->display().autoClear) ClearView();
      if (isPlanDrawingMode(mode)) {
        m_drawing->FitPlanView();
      } else {
        m_drawing->FitFoilView();
      }
    }
    m_session->endRecalculation(updateButtons);
    applyUndoRedo();
    updateStatusFigures();
    emit designRedrawn();
  } catch (const std::bad_alloc& e) {
    // std::bad_alloc derives from std::exception, so its handler must stand first; in the other
    // order the general one would take it and pass 51 instead of 7.
    EmergencySave(QString::fromLocal8Bit(e.what()), 7);
  } catch (const std::exception& e) {
    EmergencySave(QString::fromLocal8Bit(e.what()), 51);
  }
}

void Mf::updateStatusFigures() {
  const board::BoardList::Slot* slot = boards().current();
  if (!slot) return;
  const BoardFigureTexts figures = boardFigureTexts(slot->record, displayUnits());
  m_status->setText("QVol", QString::fromStdString(figures.volume));
  m_status->setText("Length", QString::fromStdString(figures.length));
}

// Sets just the two commands that RedrawDesign brings up to date each time; applyCommandStates
// goes through the whole command table.
void Mf::applyUndoRedo() {
  const CommandStates states = m_session->commandStates();
  setRule(CommandId::Undo, states.undo);
  setRule(CommandId::Redo, states.redo);
}

void Mf::undo() { refresh(m_session->undo()); }

void Mf::redo() { refresh(m_session->redo()); }

void Mf::redrawIfLoaded() {
  if (!boards().empty() && !isWindowMode(designMode())) RedrawDesign(true);
}

void Mf::ClearView() { m_drawing->ClearView(); }

void Mf::ShowBoardInPanels() {
  m_session->showBoardInPanels();
  showPanels();
}

// The command's text names the mode it switches to, while the status names the present one: with
// ScaleMode3D set, the command reads "2D Scale Mode" and the status "3D".
void Mf::showPanels() {
  const board::BoardList::Slot* slot = boards().current();
  if (!slot) return;
  m_parameterPanels->showValues();
  const bool scale3D = board::isSet(slot->record.ScaleMode3D);
  command(CommandId::ScaleMode)->setText(scale3D ? "2D Scale Mode" : "3D Scale Mode");
  m_status->setText("3D2D", scale3D ? "3D" : "2D");
  placeWingersPanel();
  updateSegmentButtons();
}

// A wingers panel that is already visible is not touched, so it keeps its position when the panels
// are refreshed. A hidden one comes back at its stored place, but not while a window mode shows.
void Mf::placeWingersPanel() {
  const board::BoardList::Slot* slot = boards().current();
  if (!slot) return;
  PanelWindow* wingers = panel(PanelId::kWingers);
  const bool hasWingers = slot->record.HasWingers == board::kTrue;
  if (!hasWingers) {
    wingers->hide();
  } else if (!wingers->isVisible() && !isWindowMode(designMode())) {
    const settings::WindowPosition& at = m_prefs.window(PanelId::kWingers);
    // Wingers go with the plan panels, so the panel comes up minimised in a mode that shows the
    // foil panels.
    wingers->place(showsFoilPanels(designMode()) ? kPanelMinimised : kPanelNormal, at.x, at.y);
  }
}

// ---------------------------------------------------------------------------
// Design modes.

void Mf::SetDesignMode(DesignMode mode, bool pressed, bool fromButton) {
  // Read before the session changes the mode; afterwards it is the only record of which window
  // mode has to be left.
  const DesignMode before = designMode();
  ClearView();
  const Shown shown = m_session->setDesignMode(mode, pressed, fromButton);
  // The mode is compared again after the call because the session decides: the window mode is
  // taken down only if it was really given up. This runs before the new layout, which may hide
  // again what leaveWindowMode shows.
  if (isWindowMode(before) && designMode() != before) leaveWindowMode(before);
  applyCommandStates();
  // Releasing a button ends here: the command states are fresh, but panels, toolbars and view are
  // not laid out anew and no redraw follows.
  if (!pressed) return;

  const ModeLayout& layout = modeLayout(mode);
  PanelWindow* watch = panel(PanelId::kWatchWindow);
  if (layout.view) {
    // A board picked while a window mode showed left the view disabled.
    m_view->setEnabled(!boards().empty());
    limitViewHeight();
    // The group shown normal is laid last, over the minimised one.
    if (layout.foilPanels == PanelShow::Normal) {
      SetFoilPanels(kPanelNormal);
      SetPlanPanels(kPanelMinimised);
    } else {
      SetPlanPanels(kPanelNormal);
      SetFoilPanels(kPanelMinimised);
    }
    watch->show();
    watch->setPanelState(kPanelNormal);
  } else {
    SetPlanPanels(kPanelMinimised);
    SetFoilPanels(kPanelMinimised);
    m_toolbarMain->hide();
    m_toolbarBez->hide();
    m_status->setText("Wide", "Not Available");
    m_status->setText("FromTail", "Not Available");
    if (layout.watchWindow == PanelShow::Hidden) {
      watch->hide();
    } else {
      watch->setPanelState(kPanelMinimised);
    }
    // The colour stays on the hidden view until leaveWindowMode sets it back to white.
    if (layout.blackView) m_view->setBackgroundColor(Qt::black);
    m_view->hide();
    m_analysisPanel->hide();  // its curves are not drawn here
    for (auto [bar, wanted] : {std::pair{m_toolbar3D, layout.toolbar3D},
                               std::pair{m_toolbarShape, layout.shapeToolbar}}) {
      // An unwanted bar needs no hiding here, since leaveWindowMode hides both bars whenever a
      // window mode ends.
      if (!wanted) continue;
      bar->show();
      restoreToolbarLayout(bar);
    }
    if (!layout.otherPanels) {
      for (auto& [id, window] : m_panels) window->hide();
    }
  }
  updateSegmentButtons();
  // Comes last so that the drawing is fitted to a view that is already shown and limited in
  // height, with the panels in their places.
  if (shown.has(kRefreshView)) RedrawDesign(true);
}

// A second call for the same mode replaces the first entry. Either callback may be empty: rebuild
// and close are tested before they are called.
void Mf::setModeWindow(DesignMode mode, ModeWindow window) {
  m_modeWindows[mode] = std::move(window);
}

// Checks the button of one mode and unchecks those of the others; modes without a command are
// passed over. It does not change the mode itself, so the callers follow it with SetDesignMode.
void Mf::checkModeButton(DesignMode mode) {
  for (const DesignMode other : kDesignModes) {
    if (const std::optional<CommandId> button = modeCommand(other)) {
      command(*button)->setChecked(other == mode);
    }
  }
}

void Mf::returnFromDesigner() {
  const DesignMode back = m_session->modeAfterDesignerCloses();
  if (back == designMode() && isWindowMode(back)) {
    // The window mode stays, its picture drawn again for the board as the
    // closing designer left it.
    RedrawDesign(true);
    const auto window = m_modeWindows.find(back);
    if (window != m_modeWindows.end() && window->second.rebuild) window->second.rebuild();
    return;
  }
  checkModeButton(back);
  SetDesignMode(back, true);
}

// Outside a window mode this does nothing. Otherwise SetDesignMode sees the mode change and calls
// leaveWindowMode, which runs the window's close callback.
void Mf::returnToDesign() {
  if (!isWindowMode(designMode())) return;
  const DesignMode back = m_session->modeBeforeWindow();
  checkModeButton(back);
  SetDesignMode(back, true);
}

// Takes back what SetDesignMode set up for a window mode. The session already holds the new mode
// at this point, so the mode being left has to be passed in.
void Mf::leaveWindowMode(DesignMode left) {
  setRule(CommandId::PreservePicture, true);
  m_toolbarMain->show();
  // The main toolbar always returns, but this one only if its command is still checked, so the
  // user's choice outlasts the window mode.
  m_toolbarBez->setVisible(command(CommandId::BezTool)->isChecked());
  m_view->setBackgroundColor(Qt::white);
  command(CommandId::Viewer3D)->setChecked(false);
  m_toolbar3D->hide();
  m_toolbarShape->hide();
  if (left == DesignMode::ShapeAnalysis) {
    for (QAction* button : m_toolbarShape->actions()) {
      if (button->isCheckable()) button->setChecked(false);
    }
  } else {
    SetStatus({});
  }
  m_view->show();
  m_view->clearBackground();
  ClearView();
  const auto window = m_modeWindows.find(left);
  if (window != m_modeWindows.end() && window->second.close) window->second.close();
  panel(PanelId::kWatchWindow)->show();
  setAnalysisShown(command(CommandId::Analysis)->isChecked());
}

// Brings menus, commands and check marks in line with the session. The check marks are read from
// the session's display options rather than from the action clicked, so they show the choice that
// holds.
void Mf::applyCommandStates() {
  const CommandStates states = m_session->commandStates();
  for (const CommandInfo& info : kCommands) setRule(info.id, commandEnabled(info.id, states));
  setBoardMenusVisible(states.boardMenus);
  for (const char* key : {"Options", "Scales", "Window"}) {
    // Each key must be present in m_menus: value() gives a null pointer for a missing one, and the
    // result is used at once.
    m_menus.value(key)->menuAction()->setEnabled(states.designing);
  }
  updateSegmentButtons();

  const DisplayOptions& display = m_session->display();
  command(CommandId::Metric)->setChecked(display.units == units::DisplayUnits::Metric);
  command(CommandId::Imperial)->setChecked(display.units == units::DisplayUnits::Imperial);
  command(CommandId::MidPercent)->setChecked(display.midDisplay == 0);
  command(CommandId::MidRelative)->setChecked(display.midDisplay == 1);
  command(CommandId::EntryStern)->setChecked(display.entryDisplay == 0);
  command(CommandId::EntryBow)->setChecked(display.entryDisplay == 1);
  applyScaleChecks();
}

void Mf::updateSegmentButtons() {
  const CommandStates states = m_session->commandStates();
  for (int s = 0; s < kSegmentCount; ++s) {
    QAction* button = command(segmentCommand(s));
    const bool on = states.segments[static_cast<std::size_t>(s)];
    setRule(segmentCommand(s), on);
    // A pressed button whose segment is no longer available is released here, and the session is
    // told through selectSegment, so that no segment stays selected behind a disabled button.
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
    // A negative group stands for no controls. Without a board or outside the plan and foil
    // drawing modes there is no outline to draw on, so toggling is left out.
    if (!showControls || group < 0 || !boards().current()) return;
    if (!isPlanDrawingMode(designMode()) && !isFoilDrawingMode(designMode())) return;
    kor::qt::ImageCanvas& canvas = m_view->canvas();
    // Saved because beginXorDrawing changes how the canvas draws; without the restore below, later
    // drawing would go on in exclusive-or mode.
    const CanvasState state = saveCanvasState(canvas);
    beginXorDrawing(canvas, m_drawing->scale(), canvas::PenStyle::Solid);
    m_drawing->ShowBezierControls(group);
    restoreCanvasState(canvas, state);
    m_view->showDrawn();
  };
  if (pressed) {
    // The segment buttons exclude one another: pressing one unchecks the rest. Releasing one
    // leaves the others as they are.
    for (int s = 0; s < kSegmentCount; ++s) {
      if (s != segment) {
        command(segmentCommand(s))->setChecked(false);
      }
    }
  }
  // The session returns the groups whose controls change. Each is toggled once, which erases
  // controls that were showing and draws those that were not.
  for (int group : m_session->selectSegment(segment, pressed)) toggleControls(group);
  setRule(CommandId::ResetFlexi, flexiEditing());
}

void Mf::resetFlexiCurve() { refresh(m_session->resetFlexiCurve()); }

// ---------------------------------------------------------------------------
// Panel groups.

void Mf::SetPlanPanels(int state) {
  for (PanelId id : kPlanGroup) panel(id)->hide();
  const board::BoardList::Slot* slot = boards().current();
  PanelWindow* wingers = panel(PanelId::kWingers);
  const bool wingersTakePart = slot && slot->record.HasWingers != 0;
  if (wingersTakePart) wingers->hide();
  for (PanelId id : kPlanGroup) {
    panel(id)->show();
    panel(id)->setPanelState(state);
  }
  // wingersTakePart is false when there is no board, so slot is not read through a null pointer
  // here.
  if (wingersTakePart && slot->record.HasWingers == board::kTrue) {
    wingers->show();
    wingers->setPanelState(state);
  } else {
    wingers->hide();
  }
  // Only a group set to normal decides about Scan: plan hides it, foil shows it. Minimising a
  // group leaves it alone, so in SetDesignMode the group laid normal settles it.
  if (state == kPanelNormal) command(CommandId::Scan)->setVisible(false);
}

void Mf::SetFoilPanels(int state) {
  for (PanelId id : kFoilGroup) panel(id)->hide();
  for (PanelId id : kFoilGroup) {
    panel(id)->show();
    panel(id)->setPanelState(state);
  }
  if (state == kPanelNormal) command(CommandId::Scan)->setVisible(true);
}

// Lays the visible minimised panels from left to right along the bottom edge. In an area 500 wide
// and 300 high, three icons of 160 by 30 land at x 0, 160 and 320, all at y 270.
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

void Mf::arrangePanels() {
  // The places are spread by the panels' normal sizes, as at start-up, so
  // each shown panel is made normal first and gets its state back at its place.
  std::map<PanelId, int> shown;
  for (const auto& [id, window] : m_panels) {
    if (!window->isVisible()) continue;
    // The state must be read before the next line makes the panel normal, or each minimised panel
    // would come back normal.
    shown[id] = window->panelState();
    window->setPanelState(kPanelNormal);
  }
  const settings::DesignerPreferences shipped;
  // Default preferences replace the stored place of every panel, hidden ones included, so a panel
  // that is hidden now also opens at its new place later.
  for (const auto& [id, window] : m_panels) m_prefs.window(id) = shipped.window(id);
  spreadShippedPlaces();
  for (const auto& [id, state] : shown) {
    const settings::WindowPosition& at = m_prefs.window(id);
    panel(id)->place(state, at.x, at.y);
  }
}

void Mf::setAnalysisShown(bool shown) { m_analysisPanel->setVisible(shown); }

// ---------------------------------------------------------------------------
// Units, scale mode, scale choice, display choices.

void Mf::SetDisplayUnits(units::DisplayUnits units) {
  refresh(m_session->setUnits(units));
  // The text comes from displayUnits() after the change, not from the argument, so it names the
  // units in force.
  m_status->setText("Unit", displayUnits() == units::DisplayUnits::Metric ? "Metric" : "Imperial");
  emit displayUnitsChanged();
}

void Mf::toggleScaleMode() { refresh(m_session->toggleScaleMode()); }

void Mf::applyScaleChecks() {
  const int entry = m_session->display().scaleEntry;
  command(CommandId::AutoScale)->setChecked(entry == kAutoScaleEntry);
  for (int feet = kFirstScaleFeet; feet <= kLastScaleFeet; ++feet) {
    // The enumerators from UserScale5 on must follow one another in order of feet: kFirstScaleFeet
    // gives UserScale5 itself, kFirstScaleFeet + 2 the second one after it. Inserting a command
    // between them would check the wrong entry.
    const auto id =
        static_cast<CommandId>(static_cast<int>(CommandId::UserScale5) + feet - kFirstScaleFeet);
    command(id)->setChecked(entry == feet);
  }
  command(CommandId::OwnScale)->setChecked(entry == kOwnScaleEntry);
}

void Mf::chooseAutoScale() {
  refresh(m_session->chooseAutoScale());
  applyScaleChecks();
}

void Mf::chooseUserScale(int feet) {
  refresh(m_session->chooseUserScale(feet));
  applyScaleChecks();
}

// The marks are set twice: first to keep the earlier choice checked while the length is asked for,
// then to show what the session holds afterwards.
void Mf::enterOwnScale() {
  // Until a length is accepted the previous choice stands.
  applyScaleChecks();
  refresh(m_session->enterOwnScale());
  applyScaleChecks();
}

void Mf::setMidPointDisplay(int display) { refresh(m_session->setMidPointDisplay(display)); }

void Mf::setEntryPointDisplay(int display) { refresh(m_session->setEntryPointDisplay(display)); }

// ---------------------------------------------------------------------------
// Save Settings.

settings::DesignerPreferences Mf::currentPreferences() const {
  // Starts from the stored preferences, so a value not filled in below keeps what it had.
  settings::DesignerPreferences prefs = m_prefs;
  for (const auto& [id, window] : m_panels) {
    // Handled apart below: for a board without wingers, or with no board, the stored place of this
    // panel is kept.
    if (id == PanelId::kWingers) continue;
    const QPoint at = window->placeTwips();
    prefs.window(id) = {at.x(), at.y()};
  }
  const board::BoardList::Slot* slot = m_session->boards().current();
  if (slot && board::isSet(slot->record.HasWingers)) {
    const QPoint at = panel(PanelId::kWingers)->placeTwips();
    prefs.window(PanelId::kWingers) = {at.x(), at.y()};
  }
  const DisplayOptions& display = m_session->display();
  prefs.rulersOn = display.rulers;
  prefs.patternedLines = display.patternedLines;
  prefs.autoClearScreen = display.autoClear;
  prefs.units = static_cast<int>(display.units);
  prefs.pointMarkers = display.markers;
  prefs.datumLines = display.datumLines;
  prefs.antialiasing = display.antialiasing;
  prefs.autoScale = display.userScaleOn ? 1 : 0;
  prefs.displayOfMidPoint = display.midDisplay;
  prefs.displayOfEntryPoint = display.entryDisplay;
  prefs.userScaleSize = static_cast<float>(display.userScaleLength);
  prefs.planDatumFromTail = display.datums.planFromTail;
  prefs.planDatumFromNose = display.datums.planFromNose;
  prefs.foilDatumAboveZero = display.datums.foilAboveZero;
  return prefs;
}

// Both groups are made normal and the view height is limited before the places are read, so the
// order of these calls matters. The panels stay normal even when saving fails.
void Mf::SavePreferences() {
  SetPlanPanels(kPanelNormal);
  SetFoilPanels(kPanelNormal);
  limitViewHeight();
  const settings::DesignerPreferences prefs = currentPreferences();
  const board::BoardList::Slot* slot = boards().current();
  const bool wingers = slot && board::isSet(slot->record.HasWingers);
  const kor::Status saved = settings::SavePreferences(*m_context.store, prefs, wingers);
  if (!saved) {
    m_prompter->message(QString::fromStdString(saved.error().title),
                        QString::fromStdString(saved.error().message), QMessageBox::Ok,
                        Icon::Exclamation);
    return;
  }
  // Reached only after a successful save, so a failed one leaves the preferences in memory as they
  // were.
  m_prefs = prefs;
}

}  // namespace kor::designer
