#pragma once
// The designer's commands as one table: each command's id, its key (the
// name its menu entry and QAction go by, kept for the saved tool-bar layouts
// and the tests), its caption and shortcut as the menus show them, whether
// it is a check entry and the rule that enables it from the session's
// CommandStates. The menus and the main and flexi-curve tool bars are laid
// out from the tables below, so each command has one action wherever it is
// shown, and a window installs its handler by id: a misspelt id does not
// build.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/designer/design_mode.h"
#include "core/designer/design_session.h"

namespace kor::designer {

enum class CommandId : int {
  // File
  Open,
  Close,
  Save,
  SaveAs,
  SavePicture,
  PreservePicture,
  ExportVRML,
  ExportBRD,
  ExportDXF,
  ExportTemplate,
  ExportSTEP,
  ExportOBJ,
  ExportSTL,
  Exit,
  // Options
  Calculate,
  Undo,
  Redo,
  ResetFlexi,
  ScaleLength,
  ScaleWidth,
  ScaleThickness,
  ScaleRocker,
  PlanProperties,
  FoilProperties,
  MidPercent,
  MidRelative,
  EntryStern,
  EntryBow,
  SaveSettings,
  // Change
  RailDesigner,
  VDesigner,
  Fittings,
  Comments,
  CompanyDetails,
  DatumLines,
  // Scales
  Metric,
  Imperial,
  ScaleMode,
  AutoScale,
  UserScale5,
  UserScale6,
  UserScale7,
  UserScale8,
  UserScale9,
  UserScale10,
  UserScale11,
  UserScale12,
  UserScale13,
  OwnScale,
  // Templates
  PlanTemplate,
  FoilTemplate,
  FullSizePlan,
  FullSizeFoil,
  FullSizeSections,
  CalibratePrinter,
  OrderWizard,
  FullDetails,
  PrinterSetup,
  PrintoutSetup,
  // Window and Help
  Cascade,
  ArrangeIcons,
  ArrangePanels,
  Contents,
  About,
  // The main tool bar's own buttons
  ClearScreen,
  Measure,
  Analysis,
  Scan,
  ResizeWizard,
  BezTool,
  Markers,
  Datum,
  Rulers,
  Antialias,
  AutoClear,
  Pattern,
  Plan,
  Foil,
  Shape,
  PlanBevels,
  FoilBevels,
  DeckOnly,
  RockerOnly,
  Expand,
  Viewer3D,
  // The flexi-curve tool bar
  PlanProp,
  FoilPropDeck,
  FoilPropRock,
  PlanSternTail,
  PlanWinger1,
  PlanWinger2,
  PlanTailMid,
  PlanMidNose,
  PlanNoseBow,
  DeckSternTail,
  DeckTailMid,
  DeckMidEntry,
  DeckEntryNose,
  DeckNoseBow,
  RockerSternTail,
  RockerTailMid,
  RockerMidEntry,
  RockerEntryNose,
  RockerNoseBow,
};

// Which of the session's states enables a command (besides having a
// handler): Always, or one of the CommandStates fields.
enum class CommandRule {
  Always,
  FileOpen,
  FileClose,
  FileSave,
  PreservePicture,
  BoardCommands,  // a board is loaded
  Designing,      // not in the 3D view or the analysis
  Undo,
  Redo,
  ResetFlexi,
  Segment,  // the flexi segment's own button state
};

struct CommandInfo {
  CommandId id;
  std::string_view key;
  std::string_view caption;
  std::string_view shortcut;  // as QKeySequence reads it; empty for none
  CommandRule rule = CommandRule::Always;
  bool checkable = false;
};

inline constexpr int kCommandCount = static_cast<int>(CommandId::RockerNoseBow) + 1;

// Every command, in id order.
extern const std::array<CommandInfo, kCommandCount> kCommands;

const CommandInfo& commandInfo(CommandId id);
std::optional<CommandId> commandByKey(std::string_view key);
// Whether the rule lets the command run in the session's states.
bool commandEnabled(CommandId id, const CommandStates& states);
// The mode a mode button enters, and the button of a mode (none for the 3D
// viewer, which is entered through its options dialog).
std::optional<DesignMode> commandMode(CommandId id);
std::optional<CommandId> modeCommand(DesignMode mode);
// The flexi segment a segment button selects, and its button.
std::optional<int> commandSegment(CommandId id);
CommandId segmentCommand(int segment);

// The menu bar, top to bottom: a menu opens at Menu and closes at End, a
// submenu likewise at Submenu; Slot names a place the shell fills itself
// (the recent files, the shown panels).
enum class MenuItemKind { Menu, Submenu, End, Command, Separator, Slot };
struct MenuItem {
  MenuItemKind kind;
  CommandId command = CommandId::Open;  // for Command
  std::string_view key = {};            // the menu's object name, or the slot's name
  std::string_view title = {};          // the menu's caption
};
std::span<const MenuItem> menuLayout();

// A tool bar's buttons in their default order: the button's key in the
// saved layouts and its tip, the command it runs; Separator items have no
// command.
struct ToolbarItem {
  bool separator = false;
  CommandId command = CommandId::Open;
  std::string_view key = {};
  std::string_view tip = {};
};
std::span<const ToolbarItem> mainToolbarLayout();
std::span<const ToolbarItem> flexiToolbarLayout();

}  // namespace kor::designer
