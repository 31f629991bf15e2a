/*
 * Keeps the designer's commands as constant tables and answers questions about them by lookup. The
 * central table holds one row per command at the index equal to its id, which is checked while
 * compiling, so a command's caption, shortcut and enabling rule are found by plain indexing. The
 * menu and tool-bar layouts refer to commands by id, so a change to a row reaches each place that
 * shows the command. Enabling goes from the id to the row's rule and from there to one flag of the
 * session states passed in. Mode buttons are matched through a small table of pairs, and curve
 * segments by their distance from the first segment id. Nothing here changes at run time.
 */
#include "core/designer/command_table.h"

#include <algorithm>

namespace kor::designer {

namespace {

using C = CommandId;
using R = CommandRule;

// Proves that indexing by id is valid. It runs in the static_assert below: swapping the Save and
// SaveAs rows would put id 3 at index 2 and give false. A row left out is caught as well, because
// the array is then filled up with a zeroed last element, whose id 0 does not match index 103.
constexpr bool inIdOrder(const std::array<CommandInfo, kCommandCount>& table) {
  for (int i = 0; i < kCommandCount; ++i) {
    if (static_cast<int>(table[static_cast<std::size_t>(i)].id) != i) return false;
  }
  return true;
}

// A new command needs its enumerator and its row at the same position. A row that stops after the
// shortcut takes the defaults, rule Always and not checkable. The key can differ from the
// enumerator: ClearScreen has "CLS", AutoClear "AutoCLS" and the segments short forms such as
// "pS-T". Keys are unique, which the search by key relies on, but captions are not: Datum and
// DatumLines both read "Datum Lines". No two rows share a shortcut, since Qt treats a shared one
// as ambiguous.
constexpr std::array<CommandInfo, kCommandCount> kTable = {{
    {C::Open, "Open", "&Open", "Ctrl+O", R::FileOpen},
    {C::Close, "Close", "&Close", "Ctrl+C", R::FileClose},
    {C::Save, "Save", "&Save", "F2", R::FileSave},
    {C::SaveAs, "SaveAs", "Save &As", "", R::FileSave},
    {C::SavePicture, "SavePicture", "Save &Picture", "Ctrl+S", R::FileSave},
    {C::PreservePicture, "PreservePicture", "P&reserve Picture", "Ctrl+Q", R::PreservePicture},
    {C::ExportVRML, "ExportVRML", "Export VRML 2.0 file", "", R::FileSave},
    {C::ExportBRD, "ExportBRD", "BRD file for cutting services", "", R::FileSave},
    {C::ExportDXF, "ExportDXF", "DXF for Cutting...", "", R::FileSave},
    {C::ExportTemplate, "ExportTemplate", "Full-Size Template...", "", R::FileSave},
    {C::ExportSTEP, "ExportSTEP", "STEP Solid...", "", R::FileSave},
    {C::ExportOBJ, "ExportOBJ", "OBJ Mesh...", "", R::FileSave},
    {C::ExportSTL, "ExportSTL", "STL Mesh...", "", R::FileSave},
    {C::Exit, "Exit", "E&xit", ""},
    {C::Calculate, "Calculate", "&Calculate", "F12", R::BoardCommands},
    {C::Undo, "Undo", "Undo", "Ctrl+Z", R::Undo},
    {C::Redo, "Redo", "Redo", "Ctrl+A", R::Redo},
    {C::ResetFlexi, "ResetFlexi", "Reset Flexi-Curve", "", R::ResetFlexi},
    {C::ScaleLength, "ScaleLength", "Scale Length", ""},
    {C::ScaleWidth, "ScaleWidth", "Scale Width", ""},
    {C::ScaleThickness, "ScaleThickness", "Scale Thickness", ""},
    {C::ScaleRocker, "ScaleRocker", "Scale Rocker", ""},
    {C::PlanProperties, "PlanProperties", "Plan Shape Properties", "Ctrl+P"},
    {C::FoilProperties, "FoilProperties", "Foil Shape Properties", "Ctrl+F"},
    {C::MidPercent, "MidPercent", "Display as Percent", "F3", R::Always, true},
    {C::MidRelative, "MidRelative", "Display relative to mid point", "F4", R::Always, true},
    {C::EntryStern, "EntryStern", "Relative to Stern", "", R::Always, true},
    {C::EntryBow, "EntryBow", "Relative to Bow", "", R::Always, true},
    {C::SaveSettings, "SaveSettings", "&Save Settings", ""},
    {C::RailDesigner, "RailDesigner", "Rail Designer", "Ctrl+F2", R::BoardCommands},
    {C::VDesigner, "VDesigner", "V Designer", "Ctrl+F3", R::BoardCommands},
    {C::Fittings, "Fittings", "Fittings and Materials", "Ctrl+F4", R::Designing},
    {C::Comments, "Comments", "Comments Section", "Ctrl+F7"},
    {C::CompanyDetails, "CompanyDetails", "Company Details", ""},
    {C::DatumLines, "DatumLines", "Datum Lines", "Ctrl+F6"},
    {C::Metric, "Metric", "Metric", "F5", R::Always, true},
    {C::Imperial, "Imperial", "Imperial", "F6", R::Always, true},
    {C::ScaleMode, "ScaleMode", "2D Scale Mode", ""},
    {C::AutoScale, "AutoScale", "Auto Scale", "", R::Always, true},
    {C::UserScale5, "UserScale5", "5ft or 152cm", "", R::Always, true},
    {C::UserScale6, "UserScale6", "6ft or 183cm", "", R::Always, true},
    {C::UserScale7, "UserScale7", "7ft or 213cm", "", R::Always, true},
    {C::UserScale8, "UserScale8", "8ft or 244cm", "", R::Always, true},
    {C::UserScale9, "UserScale9", "9ft or 274cm", "", R::Always, true},
    {C::UserScale10, "UserScale10", "10ft or 305cm", "", R::Always, true},
    {C::UserScale11, "UserScale11", "11ft or 335cm", "", R::Always, true},
    {C::UserScale12, "UserScale12", "12ft or 366cm", "", R::Always, true},
    {C::UserScale13, "UserScale13", "13ft or 396cm", "", R::Always, true},
    {C::OwnScale, "OwnScale", "Enter Your Own Scale", "", R::Always, true},
    {C::PlanTemplate, "PlanTemplate", "1/3 Scale Plan Shape Template", ""},
    {C::FoilTemplate, "FoilTemplate", "1/3 Scale Deck and Rocker Template", ""},
    {C::FullSizePlan, "FullSizePlan", "Full Size Plan", ""},
    {C::FullSizeFoil, "FullSizeFoil", "Full Size Foil", ""},
    {C::FullSizeSections, "FullSizeSections", "Full Size Sections", ""},
    {C::CalibratePrinter, "CalibratePrinter", "Calibrate Printer\u2026", ""},
    {C::OrderWizard, "OrderWizard", "Order/Summary Wizard", "F11"},
    {C::FullDetails, "FullDetails", "Full Details", ""},
    {C::PrinterSetup, "PrinterSetup", "Printer Setup", ""},
    {C::PrintoutSetup, "PrintoutSetup", "K.O.R. Printout Setup", ""},
    {C::Cascade, "Cascade", "Cascade", ""},
    {C::ArrangeIcons, "ArrangeIcons", "Arrange Icons", ""},
    {C::ArrangePanels, "ArrangePanels", "Arrange Panels", ""},
    {C::Contents, "Contents", "Contents", ""},
    {C::About, "About", "&About", ""},
    {C::ClearScreen, "CLS", "Clear Screen", ""},
    {C::Measure, "Measure", "Measure", "", R::BoardCommands},
    {C::Analysis, "Analysis", "Curve Analysis", "", R::Always, true},
    {C::Scan, "Scan", "Scan Rocker", "", R::BoardCommands},
    {C::ResizeWizard, "ResizeWizard", "Resize Wizard", "", R::BoardCommands},
    {C::BezTool, "BezTool", "Flexi Curve Toolbar", "", R::Always, true},
    {C::Markers, "Markers", "Markers", "", R::Always, true},
    {C::Datum, "Datum", "Datum Lines", "", R::Always, true},
    {C::Rulers, "Rulers", "Rulers", "", R::Always, true},
    {C::Antialias, "Antialias", "Antialias Curves", "", R::Always, true},
    {C::AutoClear, "AutoCLS", "Auto Clear Screen", "", R::Always, true},
    {C::Pattern, "Pattern", "Patterned Lines", "", R::Always, true},
    {C::Plan, "Plan", "Plan Shape", "", R::BoardCommands, true},
    {C::Foil, "Foil", "Foil Shape", "", R::BoardCommands, true},
    {C::Shape, "Shape", "Shape Analysis", "", R::BoardCommands, true},
    {C::PlanBevels, "PlanBevels", "Plan + Flat Areas", "", R::BoardCommands, true},
    {C::FoilBevels, "FoilBevels", "Foil + Rails + V", "", R::BoardCommands, true},
    {C::DeckOnly, "DeckOnly", "Deck Line Only", "", R::BoardCommands, true},
    {C::RockerOnly, "RockerOnly", "Rocker Line Only", "", R::BoardCommands, true},
    {C::Expand, "Expand", "Expanded Foil View", "", R::BoardCommands, true},
    {C::Viewer3D, "Viewer3D", "3D Viewer", "", R::BoardCommands},
    {C::PlanProp, "PlanProp", "Plan Shape Properties", "", R::BoardCommands},
    {C::FoilPropDeck, "FoilPropDeck", "Foil Properties Deck", "", R::BoardCommands},
    {C::FoilPropRock, "FoilPropRock", "Foil Properties Rocker", "", R::BoardCommands},
    {C::PlanSternTail, "pS-T", "Plan Stern-Tail", "", R::Segment, true},
    {C::PlanWinger1, "pW1", "Plan Winger 1", "", R::Segment, true},
    {C::PlanWinger2, "pW2", "Plan Winger 2", "", R::Segment, true},
    {C::PlanTailMid, "pT-M", "Plan Tail-Mid", "", R::Segment, true},
    {C::PlanMidNose, "pM-N", "Plan Mid-Nose", "", R::Segment, true},
    {C::PlanNoseBow, "pN-B", "Plan Nose-Bow", "", R::Segment, true},
    {C::DeckSternTail, "dS-T", "Deck Stern-Tail", "", R::Segment, true},
    {C::DeckTailMid, "dT-M", "Deck Tail-Mid", "", R::Segment, true},
    {C::DeckMidEntry, "dM-E", "Deck Mid-Entry", "", R::Segment, true},
    {C::DeckEntryNose, "dE-N", "Deck Entry-Nose", "", R::Segment, true},
    {C::DeckNoseBow, "dN-B", "Deck Nose-Bow", "", R::Segment, true},
    {C::RockerSternTail, "rS-T", "Rocker Stern-Tail", "", R::Segment, true},
    {C::RockerTailMid, "rT-M", "Rocker Tail-Mid", "", R::Segment, true},
    {C::RockerMidEntry, "rM-E", "Rocker Mid-Entry", "", R::Segment, true},
    {C::RockerEntryNose, "rE-N", "Rocker Entry-Nose", "", R::Segment, true},
    {C::RockerNoseBow, "rN-B", "Rocker Nose-Bow", "", R::Segment, true},
}};
// Stops the build when enum and table drift apart; without it a misplaced row would give a command
// another one's caption and rule with no sign of trouble.
static_assert(inIdOrder(kTable), "the command table is in id order");

using K = MenuItemKind;
// The key and title stay empty, as the caption comes from the command's own row.
constexpr MenuItem command(CommandId id) { return {K::Command, id}; }
// Its command field holds the default, Open, which means nothing here. Code that walks the layout
// has to look at the kind before it uses the command.
constexpr MenuItem kSeparator{K::Separator};
// One marker closes either a menu or a submenu, so a reader must keep track of the nesting to know
// which one has ended.
constexpr MenuItem kEnd{K::End};
// Open only fills the command position so that key and title can follow it; opening the menu does
// not run it.
constexpr MenuItem menu(std::string_view key, std::string_view title) {
  return {K::Menu, C::Open, key, title};
}
// The key may be empty, as it is for "Board Scaling" and three others, so a submenu cannot always
// be found by its key.
constexpr MenuItem submenu(std::string_view key, std::string_view title) {
  return {K::Submenu, C::Open, key, title};
}
// The name goes into the key field and the title stays empty; whoever builds the menus recognises
// the place by that name.
constexpr MenuItem slot(std::string_view name) { return {K::Slot, C::Open, name}; }

// The tree is written flat, and nesting comes only from the opening and closing markers, which
// must balance. After OwnScale there are two ends in a row: the first closes "User Defined Scale",
// the second closes "Scales". Dropping one would put the Templates menu inside Scales. The Boards
// menu opens and closes with no entries of its own.
constexpr MenuItem kMenus[] = {
    menu("File", "&File"),
    command(C::Open),
    command(C::Close),
    command(C::Save),
    command(C::SaveAs),
    kSeparator,
    command(C::SavePicture),
    command(C::PreservePicture),
    submenu("ExportMenu", "&Export"),
    command(C::ExportVRML),
    command(C::ExportBRD),
    command(C::ExportDXF),
    command(C::ExportTemplate),
    command(C::ExportSTEP),
    command(C::ExportOBJ),
    command(C::ExportSTL),
    kEnd,
    slot("RecentFiles"),  // a separator and the four recent files
    kSeparator,
    command(C::Exit),
    kEnd,
    menu("Boards", "&Boards"),
    kEnd,
    menu("Options", "&Options"),
    command(C::Calculate),
    command(C::Undo),
    command(C::Redo),
    command(C::ResetFlexi),
    submenu("", "Board Scaling"),
    command(C::ScaleLength),
    command(C::ScaleWidth),
    command(C::ScaleThickness),
    command(C::ScaleRocker),
    kEnd,
    kSeparator,
    command(C::PlanProperties),
    command(C::FoilProperties),
    submenu("", "Mid Point Display"),
    command(C::MidPercent),
    command(C::MidRelative),
    kEnd,
    submenu("", "Entry Point Display"),
    command(C::EntryStern),
    command(C::EntryBow),
    kEnd,
    kSeparator,
    command(C::SaveSettings),
    kEnd,
    menu("Change", "&Change"),
    command(C::RailDesigner),
    command(C::VDesigner),
    command(C::Fittings),
    command(C::Comments),
    command(C::CompanyDetails),
    command(C::DatumLines),
    kEnd,
    menu("Scales", "&Scales"),
    command(C::Metric),
    command(C::Imperial),
    kSeparator,
    command(C::ScaleMode),
    kSeparator,
    command(C::AutoScale),
    submenu("", "User Defined Scale"),
    command(C::UserScale5),
    command(C::UserScale6),
    command(C::UserScale7),
    command(C::UserScale8),
    command(C::UserScale9),
    command(C::UserScale10),
    command(C::UserScale11),
    command(C::UserScale12),
    command(C::UserScale13),
    kSeparator,
    command(C::OwnScale),
    kEnd,
    kEnd,
    menu("Templates", "Templates"),
    command(C::PlanTemplate),
    command(C::FoilTemplate),
    kSeparator,
    command(C::FullSizePlan),
    command(C::FullSizeFoil),
    command(C::FullSizeSections),
    command(C::CalibratePrinter),
    kSeparator,
    command(C::OrderWizard),
    kSeparator,
    command(C::FullDetails),
    kSeparator,
    command(C::PrinterSetup),
    command(C::PrintoutSetup),
    kEnd,
    menu("Window", "&Window"),
    command(C::Cascade),
    command(C::ArrangeIcons),
    command(C::ArrangePanels),
    slot("ControlPanels"),  // the submenu of the shown panels
    kEnd,
    menu("Help", "&Help"),
    command(C::Contents),
    command(C::About),
    kEnd,
};

// With key and tip left out both are empty, which leaves them to be taken from the command's row.
constexpr ToolbarItem button(CommandId id, std::string_view key = {}, std::string_view tip = {}) {
  return {false, id, key, tip};
}
// Sets only the separator flag. The command field still reads Open by default, so the flag has to
// be tested first.
constexpr ToolbarItem kBreak{true};

// A button of a command the menus also show keeps the command's key; the
// designers' buttons keep the keys and tips the saved layouts know them by.
constexpr ToolbarItem kMainToolbar[] = {
    button(C::Open),
    button(C::Close),
    button(C::Save),
    kBreak,
    button(C::Calculate),
    button(C::Undo),
    button(C::Redo),
    kBreak,
    button(C::ClearScreen),
    button(C::Measure),
    button(C::Analysis),
    button(C::Scan),
    button(C::ResizeWizard),
    button(C::BezTool),
    kBreak,
    button(C::Markers),
    button(C::Datum),
    button(C::Rulers),
    button(C::Antialias),
    button(C::AutoClear),
    button(C::Pattern),
    kBreak,
    button(C::Plan),
    button(C::Foil),
    button(C::Shape),
    button(C::PlanBevels),
    button(C::FoilBevels),
    button(C::DeckOnly),
    button(C::RockerOnly),
    button(C::Expand),
    kBreak,
    button(C::RailDesigner, "Rail", "Rail Design"),
    button(C::VDesigner, "VDesign", "V Design"),
    button(C::Viewer3D),
};

// The segment buttons stand in segment order: plan 0 to 5, deck 6 to 10 and rocker 11 to 15, with
// a break between the groups. The segment follows from the command id and not from the place in
// this list, so moving a button does not change what it selects.
constexpr ToolbarItem kFlexiToolbar[] = {
    button(C::PlanProp),
    button(C::FoilPropDeck),
    button(C::FoilPropRock),
    kBreak,
    button(C::PlanSternTail),
    button(C::PlanWinger1),
    button(C::PlanWinger2),
    button(C::PlanTailMid),
    button(C::PlanMidNose),
    button(C::PlanNoseBow),
    kBreak,
    button(C::DeckSternTail),
    button(C::DeckTailMid),
    button(C::DeckMidEntry),
    button(C::DeckEntryNose),
    button(C::DeckNoseBow),
    kBreak,
    button(C::RockerSternTail),
    button(C::RockerTailMid),
    button(C::RockerMidEntry),
    button(C::RockerEntryNose),
    button(C::RockerNoseBow),
};

// Read in both directions, so each command and each mode may appear only once; with a duplicate
// the first pair would win and the two lookups would no longer be inverses. The pairs are
// searched, so their order does not matter.
constexpr std::array<std::pair<CommandId, DesignMode>, 8> kModeButtons = {{
    {C::Plan, DesignMode::PlanShape},
    {C::Foil, DesignMode::FoilShape},
    {C::Shape, DesignMode::ShapeAnalysis},
    {C::PlanBevels, DesignMode::PlanFlatAreas},
    {C::FoilBevels, DesignMode::FoilRailsV},
    {C::DeckOnly, DesignMode::DeckLineOnly},
    {C::RockerOnly, DesignMode::RockerLineOnly},
    {C::Expand, DesignMode::ExpandedFoil},
}};

// Base of the segment arithmetic, 88 with the present enum. It follows by itself when commands are
// inserted before PlanSternTail, but the sixteen segment ids must stay consecutive and in segment
// order.
constexpr int kFirstSegment = static_cast<int>(C::PlanSternTail);

}  // namespace

// A copy of the table with external linkage for other sources; the functions below read the
// constexpr original.
const std::array<CommandInfo, kCommandCount> kCommands = kTable;

// Constant-time lookup that relies on the id order checked above. There is no range check, so the
// id must be a real enumerator and not a number cast from elsewhere. The reference stays valid for
// the whole run.
const CommandInfo& commandInfo(CommandId id) { return kTable[static_cast<std::size_t>(id)]; }

// Linear search with an exact, case-sensitive match on the table's keys. The tool-bar keys "Rail"
// and "VDesign" are not among them, so looking those up gives nothing although their buttons
// exist; their commands are found as "RailDesigner" and "VDesigner".
std::optional<CommandId> commandByKey(std::string_view key) {
  const auto it = std::find_if(kTable.begin(), kTable.end(),
                               [key](const CommandInfo& info) { return info.key == key; });
  if (it == kTable.end()) return std::nullopt;
  return it->id;
}

// Looks only at the rule and the states given, so the answer is as current as those states.
// Whether a handler is installed plays no part.
bool commandEnabled(CommandId id, const CommandStates& states) {
  // There is no default branch, which lets the compiler warn when a new rule is added without a
  // case.
  switch (commandInfo(id).rule) {
    case R::Always:
      return true;
    case R::FileOpen:
      return states.file.open;
    case R::FileClose:
      return states.file.close;
    case R::FileSave:
      return states.file.save;
    case R::PreservePicture:
      return states.file.preservePicture;
    case R::BoardCommands:
      return states.boardCommands;
    case R::Designing:
      return states.designing;
    case R::Undo:
      return states.undo;
    case R::Redo:
      return states.redo;
    case R::ResetFlexi:
      return states.resetFlexi;
    case R::Segment:
      // The dereference needs an id for which commandSegment has a value, so the Segment rule may
      // be given only to rows from PlanSternTail on. DeckTailMid, id 95, reads state 7.
      return states.segments[static_cast<std::size_t>(*commandSegment(id))];
  }
  // Reached only for a rule value outside the enumeration; such a command stays disabled.
  return false;
}

// Empty for a command that is not a mode button, so it also serves as the test for one. Viewer3D
// gives nothing, although it has a button on the main tool bar.
std::optional<DesignMode> commandMode(CommandId id) {
  for (const auto& [command, mode] : kModeButtons) {
    if (command == id) return mode;
  }
  return std::nullopt;
}

// The inverse of commandMode over the same pairs. A caller marking the current mode's button must
// allow for an empty result.
std::optional<CommandId> modeCommand(DesignMode mode) {
  for (const auto& [command, buttonMode] : kModeButtons) {
    if (buttonMode == mode) return command;
  }
  return std::nullopt;
}

// Distance from the first segment id: DeckSternTail is 94, and 94 - 88 gives segment 6.
std::optional<int> commandSegment(CommandId id) {
  const int segment = static_cast<int>(id) - kFirstSegment;
  // Commands before the first segment come out negative: Viewer3D, id 84, gives -4 and so no
  // segment.
  if (segment < 0 || segment >= kSegmentCount) return std::nullopt;
  return segment;
}

// The inverse of commandSegment without its range check: 6 gives DeckSternTail. The segment must
// be 0 to 15, since -1 would name FoilPropRock and 16 an id past the end of the table.
CommandId segmentCommand(int segment) { return static_cast<CommandId>(kFirstSegment + segment); }

// The span views a static array, so it can be kept and walked at any time without copying.
std::span<const MenuItem> menuLayout() { return kMenus; }
std::span<const ToolbarItem> mainToolbarLayout() { return kMainToolbar; }
std::span<const ToolbarItem> flexiToolbarLayout() { return kFlexiToolbar; }

}  // namespace kor::designer
