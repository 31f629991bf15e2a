/*
 * Holds the starting values of the general preferences as text and answers lookups in them by
 * section and key. The window rows spell out the same keys that windowPositionKeyX and
 * windowPositionKeyY build, so a change of spelling has to be made in both places. Lookups compare
 * names with sameName, so the letter case of a section or key does not matter.
 */
#include "core/settings/designer_settings.h"

#include "core/settings/settings_store.h"

namespace kor::settings {

// Window 3 gives "x(3)". The number is not checked, so the caller keeps it within 1 to 11.
std::string windowPositionKeyX(int n) { return "x(" + std::to_string(n) + ")"; }
std::string windowPositionKeyY(int n) { return "y(" + std::to_string(n) + ")"; }

// These values repeat the member defaults of DesignerPreferences, so the two must change together.
// Compare them with stored settings as numbers, not as texts: "2.00" here comes back from
// formatSingle as "2".
const std::array<SettingDefault, 40> kDesignerDefaults = {{
    {sections::kWindowPositions, "x(1)", "0"},
    {sections::kWindowPositions, "y(1)", "30"},
    {sections::kWindowPositions, "x(2)", "2505"},
    {sections::kWindowPositions, "y(2)", "30"},
    {sections::kWindowPositions, "x(3)", "4725"},
    {sections::kWindowPositions, "y(3)", "720"},
    {sections::kWindowPositions, "x(4)", "4725"},
    {sections::kWindowPositions, "y(4)", "30"},
    {sections::kWindowPositions, "x(5)", "0"},
    {sections::kWindowPositions, "y(5)", "30"},
    {sections::kWindowPositions, "x(6)", "2460"},
    {sections::kWindowPositions, "y(6)", "30"},
    {sections::kWindowPositions, "x(7)", "1260"},
    {sections::kWindowPositions, "y(7)", "30"},
    {sections::kWindowPositions, "x(8)", "3465"},
    {sections::kWindowPositions, "y(8)", "30"},
    {sections::kWindowPositions, "x(9)", "4740"},
    {sections::kWindowPositions, "y(9)", "30"},
    {sections::kWindowPositions, "x(10)", "0"},
    {sections::kWindowPositions, "y(10)", "30"},
    {sections::kWindowPositions, "x(11)", "6930"},
    {sections::kWindowPositions, "y(11)", "30"},
    {sections::kOptions, keys::kRulersOn, "0"},
    {sections::kOptions, keys::kPatternedLines, "0"},
    {sections::kOptions, keys::kAutoClearScreen, "-1"},
    {sections::kOptions, keys::kUnits, "1"},
    {sections::kOptions, keys::kPointMarkers, "-1"},
    {sections::kOptions, keys::kDatumLines, "-1"},
    {sections::kOptions, keys::kAntialiasing, "1"},
    {sections::kOptions, keys::kAutoScale, "0"},
    {sections::kOptions, keys::kDisplayOfMidPoint, "1"},
    {sections::kOptions, keys::kDisplayOfEntryPoint, "0"},
    {sections::kConfiguration, keys::kQuickVolumeSpeed, "150"},
    {sections::kConfiguration, keys::k3DPlottingAccuracy, "7"},
    {sections::kConfiguration, keys::kRockerScanSpeed, "0.3"},
    {sections::kConfiguration, keys::kUserScaleSize, "0.00"},
    {sections::kConfiguration, keys::kPlanDatumFromTail, "30.48"},
    {sections::kConfiguration, keys::kPlanDatumFromNose, "30.48"},
    {sections::kConfiguration, keys::kFoilDatumAboveZero, "2.00"},
    {sections::kGeneral, keys::kLanguage, "0"},
}};

// A key outside the table, such as a tool bar's, gives nullopt, which differs from a default that
// is an empty text. The returned view points at constant text and stays valid for the whole run.
std::optional<std::string_view> designerDefault(std::string_view section, std::string_view key) {
  for (const SettingDefault& entry : kDesignerDefaults) {
    if (sameName(entry.section, section) && sameName(entry.key, key)) return entry.defaultValue;
  }
  return std::nullopt;
}

}  // namespace kor::settings
