#pragma once
// The designer's settings: application names, the sections and keys the
// designer reads and writes, and the defaults of its general preferences.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kor::settings {

// Application names: each program's settings live under its own name. The
// designer's name is also its program title.
inline constexpr std::string_view kDesignerApplication = "K.O.R. Designer '98'";
inline constexpr std::string_view kBoardManagerApplication = "K.O.R. Board Manager";
inline constexpr std::string_view kConverterApplication = "K.O.R. Internet Converter";

namespace sections {
inline constexpr std::string_view kWindowPositions = "Window Positions";
inline constexpr std::string_view kOptions = "Options";
inline constexpr std::string_view kConfiguration = "Configuration";
inline constexpr std::string_view kGeneral = "General";
inline constexpr std::string_view kToolBars = "Tool bars";
inline constexpr std::string_view kRecentFiles = "Recent Files";
inline constexpr std::string_view k3DSetup = "3D Setup";
inline constexpr std::string_view kWatchWindow = "Watch Window";
inline constexpr std::string_view kCompany = "Company";
inline constexpr std::string_view kMaterialColours = "OpenGL Material Colours";
// The light colour sections are this prefix followed by the light's id.
inline constexpr std::string_view kLightColoursPrefix = "OpenGL Light Colours ";
}  // namespace sections

namespace keys {
// "Options"
inline constexpr std::string_view kRulersOn = "Rulers On";
inline constexpr std::string_view kPatternedLines = "Patterned Lines";
inline constexpr std::string_view kAutoClearScreen = "Auto Clear Screen";
inline constexpr std::string_view kUnits = "Units";
inline constexpr std::string_view kPointMarkers = "Point Markers";
inline constexpr std::string_view kDatumLines = "Datum Lines";
inline constexpr std::string_view kAntialiasing = "Antialiasing of lines";
inline constexpr std::string_view kAutoScale = "Auto Scale";
inline constexpr std::string_view kDisplayOfMidPoint = "Display of Mid Point";
inline constexpr std::string_view kDisplayOfEntryPoint = "Display of Entry Point";
// "Configuration"
inline constexpr std::string_view kQuickVolumeSpeed = "Quick Volume Calculation Speed";
inline constexpr std::string_view k3DPlottingAccuracy = "3D Plotting Accuracy";
inline constexpr std::string_view kRockerScanSpeed = "Rocker Scan Speed";
inline constexpr std::string_view kUserScaleSize = "User Scale Size";
inline constexpr std::string_view kPlanDatumFromTail = "Plan Datum from Tail";
inline constexpr std::string_view kPlanDatumFromNose = "Plan Datum from Nose";
inline constexpr std::string_view kFoilDatumAboveZero = "Foil Datum above Zero";
// "General"
inline constexpr std::string_view kLanguage = "Language";
// "Tool bars": one key per tool bar, its layout as the value.
inline constexpr std::string_view kMainToolbar = "Main Toolbar";
inline constexpr std::string_view kBezierToolbar = "Bezier Toolbar";
inline constexpr std::string_view kShapeAnalysisToolbar = "Shape Analysis Toolbar";
inline constexpr std::string_view k3DToolbar = "3D Toolbar";
inline constexpr std::string_view kRailDesignToolbar = "Rail Design Toolbar";
// "Recent Files"; the entries are "File " + n and "Title " + n.
inline constexpr std::string_view kNumberOfFiles = "Number of Files";
inline constexpr std::string_view kRecentFilePrefix = "File ";
inline constexpr std::string_view kRecentTitlePrefix = "Title ";
inline constexpr std::string_view kRailLibrary = "Rail Library";
}  // namespace keys

// The keys of floating window n (1 to 11) in "Window Positions": left and top
// in twips.
std::string windowPositionKeyX(int n);
std::string windowPositionKeyY(int n);

// The panel windows whose places are kept, numbered as their keys.
enum class PanelWindow : int {
  kPlanLengths = 1,
  kWidths = 2,
  kPlanAngles = 3,
  kPlanRoundness = 4,
  kFoilLengths = 5,
  kThickness = 6,
  kRockerLift = 7,
  kDeckAngles = 8,
  kKickAngles = 9,
  kWingers = 10,
  kWatchWindow = 11,
};
inline constexpr int kWindowPositionCount = 11;

struct SettingDefault {
  std::string_view section;
  std::string_view key;
  std::string_view defaultValue;
};

// Every general preference with its default text, in the order they are read:
// the 22 window positions (x(1), y(1), ... x(11), y(11)), the ten "Options",
// the seven "Configuration" keys, then "Language".
extern const std::array<SettingDefault, 40> kDesignerDefaults;

// The default text of a general preference, nothing for a key not in the table.
std::optional<std::string_view> designerDefault(std::string_view section, std::string_view key);

}  // namespace kor::settings
