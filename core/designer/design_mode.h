#pragma once
// The designer's nine design modes and what each shows around the view: the
// plan and foil panel groups, the watch window, the design view itself and
// the tool bars. Which curves a mode draws belongs to the picture composer.

#include <array>
#include <string_view>

namespace kor::designer {

enum class DesignMode : int {
  PlanShape = 0,
  FoilShape = 1,
  Viewer3D = 2,
  ShapeAnalysis = 3,
  PlanFlatAreas = 4,
  FoilRailsV = 5,
  DeckLineOnly = 6,
  RockerLineOnly = 7,
  ExpandedFoil = 8,
};
inline constexpr int kDesignModeCount = 9;
// Every mode, in mode order.
inline constexpr std::array<DesignMode, kDesignModeCount> kDesignModes = {
    DesignMode::PlanShape,     DesignMode::FoilShape,      DesignMode::Viewer3D,
    DesignMode::ShapeAnalysis, DesignMode::PlanFlatAreas,  DesignMode::FoilRailsV,
    DesignMode::DeckLineOnly,  DesignMode::RockerLineOnly, DesignMode::ExpandedFoil};

constexpr int modeNumber(DesignMode mode) { return static_cast<int>(mode); }

// The mode numbers as the core's drawing and panel functions take them.
inline constexpr int kPlanShape = modeNumber(DesignMode::PlanShape);
inline constexpr int kFoilShape = modeNumber(DesignMode::FoilShape);
inline constexpr int kViewer3D = modeNumber(DesignMode::Viewer3D);
inline constexpr int kShapeAnalysis = modeNumber(DesignMode::ShapeAnalysis);
inline constexpr int kPlanFlatAreas = modeNumber(DesignMode::PlanFlatAreas);
inline constexpr int kFoilRailsV = modeNumber(DesignMode::FoilRailsV);
inline constexpr int kDeckLineOnly = modeNumber(DesignMode::DeckLineOnly);
inline constexpr int kRockerLineOnly = modeNumber(DesignMode::RockerLineOnly);
inline constexpr int kExpandedFoil = modeNumber(DesignMode::ExpandedFoil);

// How a panel group or the watch window stands in a mode.
enum class PanelShow { Normal, Minimised, Hidden };

// Everything a mode shows besides its curves.
struct ModeLayout {
  std::string_view name;       // also the mode button's tip: "Plan Shape", ...
  std::string_view buttonKey;  // its ToolbarMain button; empty for the 3D viewer
  PanelShow planPanels;
  PanelShow foilPanels;
  PanelShow watchWindow;
  bool view;          // the design view and its drawing commands
  bool blackView;     // the view's background turns black (the analysis charts)
  bool mainToolbar;   // ToolbarMain and the flexi-curve tool bar
  bool shapeToolbar;  // ToolbarShape
  bool toolbar3D;     // Toolbar3D
  bool otherPanels;   // the remaining panels stay where they are
};

// The one table of the modes, in mode order.
inline constexpr std::array<ModeLayout, kDesignModeCount> kModeLayouts = {{
    {"Plan Shape", "Plan", PanelShow::Normal, PanelShow::Minimised, PanelShow::Normal, true, false,
     true, false, false, true},
    {"Foil Shape", "Foil", PanelShow::Minimised, PanelShow::Normal, PanelShow::Normal, true, false,
     true, false, false, true},
    {"3D Viewer", "", PanelShow::Hidden, PanelShow::Hidden, PanelShow::Hidden, false, false, false,
     false, true, false},
    {"Shape Analysis", "Shape", PanelShow::Minimised, PanelShow::Minimised, PanelShow::Minimised,
     false, true, false, true, false, true},
    {"Plan + Flat Areas", "PlanBevels", PanelShow::Minimised, PanelShow::Normal, PanelShow::Normal,
     true, false, true, false, false, true},
    {"Foil + Rails + V", "FoilBevels", PanelShow::Minimised, PanelShow::Normal, PanelShow::Normal,
     true, false, true, false, false, true},
    {"Deck Line Only", "DeckOnly", PanelShow::Minimised, PanelShow::Normal, PanelShow::Normal, true,
     false, true, false, false, true},
    {"Rocker Line Only", "RockerOnly", PanelShow::Minimised, PanelShow::Normal, PanelShow::Normal,
     true, false, true, false, false, true},
    {"Expanded Foil View", "Expand", PanelShow::Minimised, PanelShow::Normal, PanelShow::Normal,
     true, false, true, false, false, true},
}};

constexpr bool isDesignMode(int mode) { return mode >= 0 && mode < kDesignModeCount; }
constexpr const ModeLayout& modeLayout(DesignMode mode) {
  return kModeLayouts[static_cast<std::size_t>(modeNumber(mode))];
}

constexpr std::string_view designModeName(DesignMode mode) { return modeLayout(mode).name; }
// The mode's name, also its tool-bar tip; empty for a number that is no mode.
constexpr std::string_view designModeName(int mode) {
  return isDesignMode(mode) ? kModeLayouts[static_cast<std::size_t>(mode)].name : "";
}
// The key of the mode's ToolbarMain button; empty for the 3D viewer, which is
// started from its options dialog, and for a number that is no mode.
constexpr std::string_view designModeButtonKey(int mode) {
  return isDesignMode(mode) ? kModeLayouts[static_cast<std::size_t>(mode)].buttonKey : "";
}

constexpr std::string_view designModeButtonKey(DesignMode mode) {
  return modeLayout(mode).buttonKey;
}

// The plan drawing modes (0 and 4) and the foil drawing modes (1, 5 to 8).
constexpr bool isPlanDrawingMode(int mode) { return mode == kPlanShape || mode == kPlanFlatAreas; }
constexpr bool isFoilDrawingMode(int mode) {
  return mode == kFoilShape || (mode >= kFoilRailsV && isDesignMode(mode));
}
// The modes that show the foil panels normal: 1 and 4 to 8.
constexpr bool showsFoilPanels(int mode) {
  return isDesignMode(mode) &&
         kModeLayouts[static_cast<std::size_t>(mode)].foilPanels == PanelShow::Normal;
}
// The 3D viewer and the shape analysis replace the view and its commands.
constexpr bool isWindowMode(int mode) {
  return isDesignMode(mode) && !kModeLayouts[static_cast<std::size_t>(mode)].view;
}

constexpr bool isPlanDrawingMode(DesignMode mode) { return isPlanDrawingMode(modeNumber(mode)); }
constexpr bool isFoilDrawingMode(DesignMode mode) { return isFoilDrawingMode(modeNumber(mode)); }
constexpr bool showsFoilPanels(DesignMode mode) { return showsFoilPanels(modeNumber(mode)); }
constexpr bool isWindowMode(DesignMode mode) { return !modeLayout(mode).view; }

// The mode a designer window (rail, V) returns to when it closes: the 3D view
// and the analysis charts stay and rebuild their picture; from the drawing
// modes the designer comes back to the plan shape.
constexpr DesignMode modeAfterDesigner(DesignMode current) {
  return isWindowMode(current) ? current : DesignMode::PlanShape;
}

}  // namespace kor::designer
