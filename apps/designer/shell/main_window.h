#pragma once
// Mf: the designer's main window, the adapter of its DesignSession. It owns
// the tool bars, the design view, the panel area with its floating panels,
// the status bar and the menus for the program's whole life; the boards, the
// mode and the display choices are the session's. Mf forwards the commands
// to the session, answers its questions through the prompter and shows again
// what a command names.

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "apps/common/prompter.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/panel_window.h"
#include "apps/designer/shell/session_prompter.h"
#include "core/board/board_list.h"
#include "core/board/recent_files.h"
#include "core/designer/board_files.h"
#include "core/designer/command_table.h"
#include "core/designer/design_session.h"
#include "core/result.h"
#include "core/settings/designer_preferences.h"
#include "core/settings/settings_store.h"

class QMdiArea;
class QMenu;
class QSlider;
class QTimer;
class QUrl;

namespace kor::designer {

class DesignView;
class ViewDrawing;
class View3DCommands;
class AnalysisCommands;
class ParameterPanels;
class KeyedToolBar;
class StatusPanels;

// What the main window takes from its surroundings; tests give their own.
struct DesignerContext {
  kor::settings::SettingsStore* store = nullptr;  // the designer's settings, required
  kor::qt::Prompter* prompter = nullptr;          // nullptr: the real dialogs
  std::function<void()> endProgram;               // default: quit the application
  std::function<bool(const QUrl&)> openUrl;       // default: the desktop's browser
  std::optional<std::string> userName;            // default: the logged-in user
  QString programFolder;                          // default: programFolder()
  QString userDataFolder;                         // default: userDataFolder()
  QString documentsFolder;                        // default: documentsFolder()
};

class Mf : public QMainWindow, public DesignShell {
  Q_OBJECT
 public:
  explicit Mf(DesignerContext context, QWidget* parent = nullptr);
  ~Mf() override;

  // Builds the window from the saved settings, shows it maximised and, when
  // a board path is given, opens that board.
  void LoadMainWindow(const QString& startBoard = {});

  // Boards and files. The commands return whether they did what was asked.
  bool OpenBoard(OpenSource source, const QString& path = {});
  bool openRecentFile(int n);  // File menu entry n, 1 to 4
  // The fit report of a .brd file just opened, once its board is drawn.
  void showImportReport();
  bool CloseBoard();
  void SelectBoard(int k);
  bool SaveBoard();
  bool SaveBoardAs();
  bool ConfirmExit();
  void EmergencySave(const QString& error, int number);
  FileChoice FileErrorChoice(const kor::Error& error);
  void SetStatus(const QString& text) override;
  void showStatusNote(const QString& note) override;

  // The recalculation, the design modes and the enabled states.
  void RedrawDesign(bool updateButtons) override;
  void SetDesignMode(DesignMode mode, bool pressed, bool fromButton = true) override;
  void returnToDesign() override;
  void setModeWindow(DesignMode mode, ModeWindow window) override;
  void whenBoardChanges(QObject* receiver, std::function<void()> callback) override;
  void whenBoardEdited(QObject* receiver, std::function<void()> callback) override;
  void whenRedrawn(QObject* receiver, std::function<void()> callback) override;
  void whenUnitsChange(QObject* receiver, std::function<void()> callback) override;
  // The enabled and checked state of every command, from the session.
  void applyCommandStates();
  void SetPlanPanels(int state);
  void SetFoilPanels(int state);
  void ShowBoardInPanels();
  // The Wingers panel at its saved place while the current board has winger 1
  // on, closed otherwise.
  void placeWingersPanel() override;
  void ClearView() override;

  // Options, Scales and tool-bar commands.
  void undo();
  void redo();
  // A segment button pressed or released; showControls draws the segment's
  // knots and handles in exclusive-or mode (a press shows them, a release
  // takes them away again).
  void selectSegment(int segment, bool pressed, bool showControls = false);
  void resetFlexiCurve();
  void SetDisplayUnits(units::DisplayUnits units);
  void toggleScaleMode();
  void chooseAutoScale();
  void chooseUserScale(int feet);
  void enterOwnScale();
  void setMidPointDisplay(int display);
  void setEntryPointDisplay(int display);
  void SavePreferences();
  void saveToolbarLayouts();
  void ClockTick();
  void ClockTick(double secondsOfDay);
  void showHelpContents();
  // F1: the help page of `window` (one of the designer's windows).
  void showHelpTopic(QWidget* window);
  void showAbout();

  // Shows what a session command names and gives whether it was done.
  bool refresh(const Shown& shown) override;

  // Later parts of the designer install the commands they own here; a
  // command without a handler stays disabled.
  void setCommandHandler(CommandId id, std::function<void()> handler) override;
  QAction* commandAction(CommandId id) const override { return command(id); }
  void returnFromDesigner() override;
  settings::SettingsStore& settingsStore() override { return *m_context.store; }
  QString shippedFolder() const override { return m_context.programFolder; }
  QString userFolder() const override { return m_context.userDataFolder; }

  // State, for the other parts of the designer and for tests.
  DesignSession& session() override { return *m_session; }
  const DesignSession& session() const override { return *m_session; }
  QWidget* widget() override { return this; }
  // The program's choices as Save Settings would store them.
  settings::DesignerPreferences currentPreferences() const override;
  double pixelAspect() const override { return m_pixelAspect; }
  QSlider* analysisGradient() const { return m_analysisGradient; }
  int standardViewHeight() const override { return m_standardViewHeight; }  // twips
  // The view's height, and the standard height every later fit keeps it to;
  // twips.
  void setViewHeightTwips(int twips) override;
  void setStandardViewHeight(int twips) override;
  // The room below the view's top that its height can take, pixels.
  int viewHeightRoom() const override;
  DesignView* view() const override { return m_view; }
  ViewDrawing& drawing() override { return *m_drawing; }
  ParameterPanels& parameterPanels() { return *m_parameterPanels; }
  StatusPanels& statusPanels() override { return *m_status; }
  PanelWindow* panel(PanelId id) const override;
  // A command's action by its key ("Open"), for tests.
  QAction* action(const QString& key) const { return m_actions.value(key); }
  QMenu* menu(const QString& title) const;
  QList<QAction*> boardEntries() const { return m_boardEntries; }
  QList<QAction*> recentEntries() const;
  KeyedToolBar* toolbar(const QString& name) const override;
  kor::qt::Prompter& prompter() override { return *m_prompter; }

 signals:
  // Another board is current: opened, selected or closed (kRefreshOtherBoard).
  void currentBoardChanged();
  // The current board's content changed: an edit, a scaling, Undo
  // (kRefreshBoardContent).
  void boardContentChanged();
  // A recalculation drew the board (or, outside the drawing modes, ended).
  void designRedrawn();
  // Metric or imperial was chosen.
  void displayUnitsChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Building the window.
  // One action for each command of the table, then the menus and the main
  // and flexi-curve tool bars laid out from it, then the handlers of the
  // commands the main window runs itself.
  void buildCommands();
  void buildMenus();
  void fillMenuSlot(std::string_view slot, QMenu* menu);
  void buildToolbars();
  void installOwnCommands();
  void buildCentralArea();
  void buildPanels();
  QAction* command(CommandId id) const;
  // A check entry's handler, given whether it is checked now.
  void setToggleHandler(CommandId id, std::function<void(bool)> handler);
  // A display switch: its check is the session's option, whoever sets it.
  void setOptionHandler(CommandId id, bool DisplayOptions::*option, bool redraws);
  // The session's rule for the command; it is enabled when the rule allows
  // it and it has a handler.
  void setRule(CommandId id, bool on);
  // The panel boxes from the session's values, with what follows the board:
  // the scale mode, the Wingers panel and the segment buttons.
  void showPanels();
  void applyUndoRedo();
  // No board is left: the panels, the view and the status bar's board texts
  // are emptied.
  void clearBoardDisplay();
  void applyPreferences();
  // Panels still at their shipped places are laid side by side (the stored
  // preferences take the new places); places the user chose stay.
  void spreadShippedPlaces();
  void restoreToolbarLayout(KeyedToolBar* bar);
  void saveToolbarLayout(KeyedToolBar* bar);

  // Boards.
  void refreshRecentMenu();
  void refreshBoardsMenu();
  void refreshCaption();
  void setBoardMenusVisible(bool visible);
  void restoreIdle();
  void updateStatusFigures();
  void updateSegmentButtons();
  void applyScaleChecks();
  void endProgram();

  // View and panels.
  void limitViewHeight();
  void updateStandardViewHeight();
  void arrangeIcons();
  // Puts every shown panel back at its shipped place, side by side, in the
  // state it is in: the way back from a cascade, which piles the fixed-size
  // panels on one another.
  void arrangePanels();
  void setAnalysisShown(bool shown);
  // The mode buttons as one group: the mode's pressed, the others released.
  void checkModeButton(DesignMode mode);
  // The design view, its tool bars and the watch window back after a window
  // mode, and that mode's window closed.
  void leaveWindowMode(DesignMode left);
  void redrawIfLoaded();

  DesignerContext m_context;
  std::unique_ptr<kor::qt::Prompter> m_ownPrompter;
  std::unique_ptr<kor::qt::Prompter> m_pointerSafe;
  kor::qt::Prompter* m_prompter = nullptr;

  DiskBoardFiles m_files;
  std::unique_ptr<SessionPrompter> m_sessionPrompter;
  std::unique_ptr<DesignSession> m_session;
  settings::DesignerPreferences m_prefs;

  int m_standardViewHeight = 0;  // twips
  std::map<DesignMode, ModeWindow> m_modeWindows;
  double m_pixelAspect = 1.0;
  std::optional<double> m_firstTick;
  bool m_busy = false;
  QString m_statusNote;  // stands in for "Status: Idle" for kStatusNoteMs
  static constexpr int kStatusNoteMs = 12000;
  bool m_ending = false;

  DesignView* m_view = nullptr;
  View3DCommands* m_view3d = nullptr;      // owned by this window, as its child
  AnalysisCommands* m_analysis = nullptr;  // likewise
  std::unique_ptr<ViewDrawing> m_drawing;
  ParameterPanels* m_parameterPanels = nullptr;  // a child of the window
  QWidget* m_analysisPanel = nullptr;
  QSlider* m_analysisGradient = nullptr;
  QMdiArea* m_panelArea = nullptr;
  std::map<PanelId, PanelWindow*> m_panels;
  std::unique_ptr<StatusPanels> m_status;
  QTimer* m_timer = nullptr;
  KeyedToolBar* m_toolbarMain = nullptr;
  KeyedToolBar* m_toolbarBez = nullptr;
  KeyedToolBar* m_toolbarShape = nullptr;
  KeyedToolBar* m_toolbar3D = nullptr;

  QHash<QString, QMenu*> m_menus;
  QHash<QString, QAction*> m_actions;
  std::array<QAction*, kCommandCount> m_commands{};
  std::array<std::function<void()>, kCommandCount> m_handlers;
  std::array<bool, kCommandCount> m_rules{};
  QList<QAction*> m_boardEntries;
  std::array<QAction*, 4> m_recentActions{};
  QAction* m_recentSeparator = nullptr;
  QMenu* m_controlPanelsMenu = nullptr;
};

}  // namespace kor::designer
