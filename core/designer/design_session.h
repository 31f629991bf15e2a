#pragma once
// DesignSession: the designer's state and commands without a window. It owns
// the loaded boards (each with its undo history), the recent files, the
// design mode, the display options, the panel boxes' values, the view's
// scales, the selected flexi segment and its handle drag. Every command changes the session
// and gives back what the windows must show again; whatever it needs to ask
// (save changes? retry a file? which file?) goes through SessionPrompts, and
// the board files through BoardFiles. The windows show the session, forward
// their input to it and refresh what a command names.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "core/board/board_list.h"
#include "core/board/recent_files.h"
#include "core/designer/board_files.h"
#include "core/designer/compare_ghost.h"
#include "core/designer/curve_options.h"
#include "core/designer/datum_positions.h"
#include "core/designer/design_mode.h"
#include "core/designer/flexi_drag.h"
#include "core/designer/panel_values.h"
#include "core/designer/session_prompts.h"
#include "core/designer/shell_rules.h"
#include "core/designer/station_drag.h"
#include "core/designer/view_scale.h"
#include "core/scaling/scale_dimension.h"
#include "core/scaling/volume_fit.h"
#include "core/settings/settings_store.h"
#include "core/units/length_format.h"

namespace kor::designer {

// What a command leaves for the windows to show again, as flags.
enum Refresh : unsigned {
  kRefreshPanels = 1u << 0,      // refill the panel boxes from the session's values
  kRefreshView = 1u << 1,        // recalculate the board and redraw the view
  kRefreshCaption = 1u << 2,     // the main window's title
  kRefreshBoardsMenu = 1u << 3,  // the Boards menu
  kRefreshRecentMenu = 1u << 4,  // the File menu's recent files
  kRefreshCommands = 1u << 5,    // the enabled and checked state of the commands
  kRefreshFigures = 1u << 6,     // volume, length and scale mode in the status bar
  kRefreshCleared = 1u << 7,     // no board is left: panels, view and status are emptied
  kRefreshEnd = 1u << 8,         // the program ends
  // The panel boxes' texts and enabled state from the session's values, and
  // the flexi segment buttons; the board is not read into the panels again.
  kRefreshPanelBoxes = 1u << 9,
  // The current board's content changed (an edit, a scaling, Undo): the
  // windows that show the board besides the view (3D view, charts, watch)
  // build their picture again.
  kRefreshBoardContent = 1u << 10,
  // Another board is current (opened, selected, closed): the same windows
  // show that one.
  kRefreshOtherBoard = 1u << 11,
};

// A command's outcome: whether it did what was asked, and what to refresh.
struct [[nodiscard]] Shown {
  bool done = false;
  unsigned refresh = 0;
  bool has(Refresh r) const { return (refresh & r) != 0; }
};

// One dimension of a resize and its percentage.
struct ScaleStep {
  scaling::ScaleDimension dimension = scaling::ScaleDimension::Length;
  double percent = 100;
};

// The board a window was opened on: its slot and its file, so that what the
// window writes reaches that board even after another became current.
struct BoardTarget {
  int slot = -1;
  std::string path;
};

// Where a board to open comes from.
enum class OpenSource { Dialog, CommandLine, Recent };

// The user's answer to a file error.
enum class FileChoice { Retry, Ignore, Abort };

// The display options: how numbers are shown and what the view draws.
struct DisplayOptions {
  units::DisplayUnits units = units::DisplayUnits::Imperial;
  int midDisplay = 1;    // 0 percent, 1 relative to the mid point
  int entryDisplay = 0;  // 0 relative to the stern, 1 to the bow
  bool userScaleOn = false;
  double userScaleLength = 0;  // cm, the board length the view is scaled to
  int scaleEntry = 0;          // the checked Scales entry: 0 auto, 5..13 feet, -1 typed
  bool rulers = false;
  bool datumLines = false;
  bool patternedLines = false;
  bool markers = false;
  bool antialiasing = false;
  bool autoClear = false;
  bool analysis = false;        // the curve analysis is drawn
  int analysisGradient = 1000;  // the analysis scale slider, 1 to 2000
  DatumPositions datums;        // where the datum lines are drawn
  bool operator==(const DisplayOptions&) const = default;
};

inline constexpr int kAutoScaleEntry = 0;
inline constexpr int kOwnScaleEntry = -1;

// The enabled state of every command that depends on the session.
struct CommandStates {
  FileCommandState file;       // Open, Close, Save (As, Picture, VRML), Preserve Picture
  bool boardMenus = false;     // Boards, Options, Change, Scales, Templates, Window shown
  bool boardCommands = false;  // Calculate, Measure, the modes, the designers, Scan, ...
  bool designing = false;      // Options, Scales, Window and Fittings (not in 3D or analysis)
  bool undo = false;
  bool redo = false;
  bool resetFlexi = false;
  std::array<bool, kSegmentCount> segments{};  // the flexi segment buttons
  bool operator==(const CommandStates&) const = default;
};

// Where the session's surroundings are.
struct SessionSetup {
  BoardFiles* files = nullptr;               // required
  SessionPrompts* prompts = nullptr;         // required
  settings::SettingsStore* store = nullptr;  // the recent files; none: not kept
  std::string userName;                      // written into every recalculated board
  std::string programFolder;                 // where the open dialog starts
  std::string documentsFolder;        // where a save starts when the board's folder will not do
  std::string programName = "KOR98";  // in the unanticipated error's box
};

class DesignSession {
 public:
  explicit DesignSession(SessionSetup setup);

  // State.
  board::BoardList& boards() { return m_boards; }
  const board::BoardList& boards() const { return m_boards; }
  board::BoardRecord* currentBoard();
  const board::RecentFiles& recentFiles() const { return m_recent; }
  DesignMode designMode() const { return m_mode; }
  // The drawing mode the 3D view or the analysis was entered from, which
  // leaving them gives back; the mode itself in a drawing mode.
  DesignMode modeBeforeWindow() const { return m_modeBeforeWindow; }
  bool expandedView() const { return m_mode == DesignMode::ExpandedFoil; }
  const DisplayOptions& display() const { return m_display; }
  DisplayOptions& display() { return m_display; }
  int selectedSegment() const { return m_selectedSegment; }  // control group, -1 none
  // The board the current one is compared with, drawn under it.
  CompareGhost& compare() { return m_compare; }
  const CompareGhost& compare() const { return m_compare; }
  bool flexiEditing() const { return m_selectedSegment >= 0; }
  PanelValues& panelValues() { return m_values; }
  PanelOptions panelOptions() const;
  ViewScale& viewScale() { return m_scale; }
  const ViewScale& viewScale() const { return m_scale; }
  CommandStates commandStates() const;
  // A board is loaded and the mode draws it in the design view (the plan and
  // foil modes).
  bool drawsBoard() const;
  // Reads the recent files from the store.
  void loadRecentFiles();

  // Files.
  Shown open(OpenSource source, const std::string& path = {});
  // After opening a .brd file: the fit report, to show once the imported
  // board is drawn (taken once; empty otherwise).
  std::string takeImportReport() { return std::exchange(m_importReport, {}); }
  Shown openRecent(int n);  // File menu entry n, 1 to 4
  Shown selectBoard(int k);
  Shown close();
  Shown save();
  Shown saveAs();
  // Asks about every changed board and then whether to end; kRefreshEnd when
  // the program is to end.
  Shown exit();
  // After an error nothing else caught: the changed boards the user wants are
  // saved; kRefreshEnd when every one of them was.
  Shown emergencySave(const std::string& error, int number);
  // The box of a file error, with the buttons its kind offers; Abort for an
  // error the designer shows no box for.
  FileChoice fileErrorChoice(const Error& error);

  // The recalculation's two halves around the view's fit and drawing: the
  // panels read into the current board and the board marked calculated, then
  // (with updateButtons) its snapshot taken for Undo. begin gives false, the
  // box shown, when no board is loaded.
  bool beginRecalculation();
  void endRecalculation(bool updateButtons);
  Shown undo();
  Shown redo();
  // The panel values from the current board.
  void showBoardInPanels();

  // Modes and the flexi segments.
  Shown setDesignMode(DesignMode mode, bool pressed, bool fromButton);
  // The mode to show when a designer window (rail, V) closes: the 3D view
  // and the charts stay, to be rebuilt for the board as the window left it
  // (while a board is loaded); the drawing modes give the plan shape.
  DesignMode modeAfterDesignerCloses() const;
  // Selects or releases a segment; gives the control groups whose knots and
  // handles must be drawn again (in exclusive-or mode they come or go).
  std::array<int, 2> selectSegment(int segment, bool pressed);
  Shown resetFlexiCurve();

  // Display options.
  Shown setUnits(units::DisplayUnits units);
  Shown setMidPointDisplay(int display);
  Shown setEntryPointDisplay(int display);
  Shown toggleScaleMode();
  Shown chooseAutoScale();
  Shown chooseUserScale(int feet);
  Shown enterOwnScale();

  // Dragging a station point with the mouse, and its release: the drag is
  // an edit of the current board (none while another edit is open), the
  // release checks the dragged board as a recalculation checks it and takes
  // its undo point, or puts it back when it fails.
  void dragStation(const PickedPoint& point, double x, double height, const DragModifiers& keys);
  Shown endStationDrag();

  // Dragging a handle of the selected flexi segment in the view's scales:
  // the press picks it (nothing without a handle under the pointer), a move
  // gives what to draw, the release writes the handle into the board and
  // asks for the recalculation, which draws the board afresh (no curve of the
  // drag stays behind) and records the drag as one undo step. Not done
  // without a drag.
  std::optional<FlexiDraws> pressFlexiHandle(double px, double py);
  FlexiDraws moveFlexiHandle(double px, double py);
  Shown releaseFlexiHandle(double px, double py);
  const FlexiDrag& flexiDrag() const { return m_flexi; }

  // The view's zoom in a plan or foil mode with a board: the rectangle from
  // anchor to release (logical pixels) becomes the view, its scales locked;
  // not done for a rectangle too small to be a zoom. The caller redraws the
  // view with the new scales, unfitted.
  Shown zoomView(LogicalPoint anchor, LogicalPoint release, double viewWidth, double viewHeight,
                 double pixelAspect);
  // Unlocks the scales so the view fits the board again.
  Shown fitView();

  // "Measure": asks for a position and reports the board's dimensions there.
  Shown measure();
  // "Scan": asks for a lift and a direction, has `scan` search the rocker line
  // (drawing the search, giving where the lift was reached or -1) and reports.
  using RockerScan = std::function<float(board::BoardRecord&, float lift, board::Integer forward)>;
  Shown scanRockerLift(const RockerScan& scan);

  // Board scaling. scaleBoard asks for the percentage (or a measurement)
  // with the dimension's prompt; an answer that cannot be read, 0 or a
  // negative percentage, and a scaled board that fails the checks, are
  // reported and change nothing. Cancel changes nothing silently.
  Shown scaleBoard(scaling::ScaleDimension dimension);
  // The steps applied in order as one change; if one is refused none is.
  Shown resizeBoard(std::span<const ScaleStep> steps);
  // Fits the current board to `litres` by one dimension. The board changes
  // once, when the fit ends, so the recalculation that follows takes one
  // snapshot; a failed fit says so and leaves the board as it was.
  Shown fitVolume(double litres, scaling::ScaleDimension dimension, double tolerance,
                  const scaling::FitProgress& progress = {});
  // The datum lines moved; the view is redrawn when it shows them.
  Shown setDatumPositions(const DatumPositions& datums);

  // The current board as a window's target, and that board again later
  // (found by its file when the slots have moved; nullptr once closed), to
  // read: a window changes it through an edit.
  BoardTarget currentTarget() const;
  const board::BoardRecord* targetBoard(const BoardTarget& target) const;

  // The edit transaction, the one way a window changes a board. beginEdit
  // gives a working copy of the target board (the current one without a
  // target), held by the session while the edit is open; nullptr without
  // that board or while another edit is open (edits do not nest). The window
  // changes the copy and hands it on with showEdit, which writes it into the
  // board (found again by its file when the slots have moved), so every window
  // draws the edit as it goes. commit ends the edit: the board takes the copy
  // and, when it differs from the board as the edit began, one undo point.
  // revert ends it with the board as it began. Neither is done once the board
  // was closed; the edit ends anyway. A command that changes the board while
  // the edit is open (a recalculation, Undo) is kept: a copy holding nothing
  // unshown takes the board as it now is the next time it is asked for, shown
  // or committed. A window asks editedBoard for the copy each time and keeps
  // no pointer to it.
  board::BoardRecord* beginEdit();
  board::BoardRecord* beginEdit(const BoardTarget& target);
  bool editing() const { return m_edit.has_value(); }
  board::BoardRecord* editedBoard();
  Shown showEdit();
  Shown commit();
  Shown revert();
  // A window's one-step edit of its board's own fields (fittings, laminate,
  // foam): a transaction on the target board committed at once; an edit that
  // changes nothing records nothing.
  Shown editBoard(const BoardTarget& target, const std::function<void(board::BoardRecord&)>& edit);

  // The curve option windows' Apply: the options written into the current
  // board and the panel boxes they decide enabled from it.
  Shown applyPlanOptions(const PlanOptions& options);
  Shown applyFoilOptions(const FoilOptions& options);

 private:
  enum class Write { Written, Declined, Failed };
  Button say(std::string_view title, std::string_view text, Buttons buttons, MessageIcon icon);
  // With askCreate, a file not yet there is only made after "Create File?".
  Write writeBoard(const std::filesystem::path& path, const board::BoardRecord& record,
                   bool askCreate = true);
  bool warnIfReadOnly(const std::filesystem::path& path);
  bool saveSlot(board::BoardList::Slot& slot);
  // Makes each changed board current in turn and visits it until a visit
  // gives false; the board that was current is current again afterwards.
  // False when a visit stopped it.
  bool visitChangedBoards(const std::function<bool(board::BoardList::Slot&)>& visit);
  void showErrors(const std::vector<Error>& errors, MessageIcon icon);
  void recalculatePlanLength();
  void showCalculatedBoard(board::BoardRecord& record);
  void status(std::string_view text);
  std::string boardDescription(const board::BoardRecord& record) const;
  Shown curveOptionsApplied(const board::BoardRecord& record);
  // The board a scaling starts from: the current board with the panel
  // boxes typed since the last recalculation, when they all read.
  board::BoardRecord scalingBase(const board::BoardRecord& record);
  // The scaled board as one edit of the current board.
  Shown boardScaled(const board::BoardRecord& scaled);
  int targetSlot(const BoardTarget& target) const;
  // The open edit's board in its slot, its copy following the board's
  // changes made meanwhile; -1 once closed.
  int editSlot();
  // What an edit of `slot` leaves to refresh: only the current board is shown.
  unsigned editRefresh(int slot, unsigned refresh) const;

  // An open edit: the board it works on, that board as the edit began, the
  // working copy; a station drag ends through endStationDrag.
  struct OpenEdit {
    BoardTarget target;
    board::BoardRecord before;
    board::BoardRecord working;
    board::BoardRecord shown;  // the board as the edit last wrote or found it
    bool stationDrag = false;
  };
  // The open edit's copy follows a change another command made to its board.
  void followBoard(int slot);

  SessionSetup m_setup;
  board::BoardList m_boards;
  board::RecentFiles m_recent;
  DesignMode m_mode = DesignMode::PlanShape;
  DesignMode m_previousMode = DesignMode::PlanShape;
  DesignMode m_modeBeforeWindow = DesignMode::PlanShape;
  DisplayOptions m_display;
  int m_selectedSegment = -1;
  CompareGhost m_compare;
  board::UndoRedoState m_undoRedo;
  std::string m_importReport;
  PanelValues m_values;
  ViewScale m_scale;
  FlexiDrag m_flexi;
  std::optional<OpenEdit> m_edit;
};

}  // namespace kor::designer
