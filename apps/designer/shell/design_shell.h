#pragma once
// DesignShell: what a designer window holds besides the design session: the
// shell that shows the session. Windows change the board through the
// session; they ask the shell to show what a session command names (refresh),
// to recalculate and redraw, and use its view, prompter and status line. The
// main window implements it; no window reaches the main window itself.

#include <QString>
#include <functional>

#include "apps/common/prompter.h"
#include "apps/designer/shell/panel_window.h"
#include "core/designer/command_table.h"
#include "core/designer/design_session.h"
#include "core/settings/designer_preferences.h"
#include "core/settings/settings_store.h"

class QAction;
class QObject;
class QWidget;

namespace kor::designer {

class DesignView;
class ViewDrawing;
class StatusPanels;
class KeyedToolBar;

class DesignShell {
 public:
  virtual ~DesignShell() = default;

  virtual DesignSession& session() = 0;
  virtual const DesignSession& session() const = 0;

  // Showing the session: what a command names, the recalculation with its
  // redraw, the Wingers panel.
  virtual bool refresh(const Shown& shown) = 0;
  virtual void RedrawDesign(bool updateButtons) = 0;
  virtual void ClearView() = 0;
  virtual void placeWingersPanel() = 0;

  // The widgets the windows draw in, ask through and report to.
  virtual QWidget* widget() = 0;  // the parent of a window's dialogs
  virtual DesignView* view() const = 0;
  virtual ViewDrawing& drawing() = 0;
  virtual PanelWindow* panel(PanelId id) const = 0;
  virtual StatusPanels& statusPanels() = 0;
  virtual kor::qt::Prompter& prompter() = 0;
  virtual void SetStatus(const QString& text) = 0;
  // A note for the user on the status line: shown in place of "Status: Idle"
  // until the next step that reports its work, without the busy pointer.
  virtual void showStatusNote(const QString& note) = 0;
  // A command of the menus and tool bars that a window runs, and the one
  // action that shows it, for a button of the window's own that runs it too.
  virtual void setCommandHandler(CommandId id, std::function<void()> handler) = 0;
  virtual QAction* commandAction(CommandId id) const = 0;
  // A designer window (rail, V) closed: the board is recalculated and the
  // mode the session gives is shown; in the 3D view and the analysis charts
  // the mode stays and its picture is rebuilt, from the drawing modes the
  // designer comes back to the plan shape, as the Plan button shows it.
  virtual void returnFromDesigner() = 0;

  // The designer's settings, the folder of the files shipped with the
  // program and the user's data folder, for windows that keep their own
  // settings and files (tool-bar layouts, rail libraries).
  virtual settings::SettingsStore& settingsStore() = 0;
  virtual QString shippedFolder() const = 0;
  virtual QString userFolder() const = 0;
  // A tool bar by its name ("Toolbar3D"), for the window that fills it.
  virtual KeyedToolBar* toolbar(const QString& name) const = 0;
  // The window that takes the design view's place in a window mode (the 3D
  // view, the analysis charts): how it draws its picture again for the board
  // as it now is, and how it closes when its mode is left.
  struct ModeWindow {
    std::function<void()> rebuild;
    std::function<void()> close;
  };
  virtual void setModeWindow(DesignMode mode, ModeWindow window) = 0;
  // Entering a design mode. Leaving a window mode, by whatever way, closes
  // its window and gives the design view and the main tool bars back.
  virtual void SetDesignMode(DesignMode mode, bool pressed, bool fromButton) = 0;
  // Leaves the 3D view or the charts for the drawing mode they were entered
  // from, its button pressed; nothing in a drawing mode.
  virtual void returnToDesign() = 0;
  // Calls back whenever another board becomes current (opened, selected,
  // closed: a refresh with kRefreshOtherBoard), while the receiver lives.
  virtual void whenBoardChanges(QObject* receiver, std::function<void()> callback) = 0;
  // Calls back whenever a refresh says the current board's content changed
  // (kRefreshBoardContent: an edit in any window, a scaling, Undo), once
  // the rest of the refresh is shown.
  virtual void whenBoardEdited(QObject* receiver, std::function<void()> callback) = 0;
  // Calls back after every recalculation, once the board is drawn, so a
  // window can show values of the new board and draw over the view.
  virtual void whenRedrawn(QObject* receiver, std::function<void()> callback) = 0;
  // Calls back when the display units change, for windows that show lengths.
  virtual void whenUnitsChange(QObject* receiver, std::function<void()> callback) = 0;

  // The view's size: its height and the standard height every later fit
  // keeps it to (twips), the room below its top (pixels), the screen's
  // pixel aspect.
  virtual int standardViewHeight() const = 0;
  virtual void setViewHeightTwips(int twips) = 0;
  virtual void setStandardViewHeight(int twips) = 0;
  virtual int viewHeightRoom() const = 0;
  virtual double pixelAspect() const = 0;

  // The program's choices as Save Settings would store them.
  virtual settings::DesignerPreferences currentPreferences() const = 0;

  // The session's state, as the windows read it.
  board::BoardList& boards() { return session().boards(); }
  const board::RecentFiles& recentFiles() const { return session().recentFiles(); }
  DesignMode designMode() const { return session().designMode(); }
  units::DisplayUnits displayUnits() const { return session().display().units; }
  bool userScaleOn() const { return session().display().userScaleOn; }
  double userScaleLength() const { return session().display().userScaleLength; }
  int midPointDisplay() const { return session().display().midDisplay; }
  int entryPointDisplay() const { return session().display().entryDisplay; }
  bool curveAnalysis() const { return session().display().analysis; }
  int selectedSegment() const { return session().selectedSegment(); }
  bool flexiEditing() const { return session().flexiEditing(); }
  bool expandedView() const { return session().expandedView(); }
};

}  // namespace kor::designer
