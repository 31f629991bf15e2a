/*
 * Checks how the designer's preferences are filled from the texts of a settings store and written
 * back to it. Loading starts from the defaults, which an empty store must reproduce exactly, and
 * replaces them by what is stored, with unusable texts handled key by key. Saving followed by
 * loading must give an equal value, which is tried through a real ini file. No store is shared
 * between tests, so they can run in any order.
 */
#include "core/settings/designer_preferences.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/settings/ini_settings_store.h"
#include "core/settings/memory_settings_store.h"
#include "tests/support/temp_folder.h"

namespace kor::settings {
namespace {

using kor::testing::TempFolder;

constexpr std::string_view kApp = "K.O.R. Designer '98'";

TEST(DesignerPreferencesTest, AFreshInstallationStartsWithTheDefaults) {
  MemorySettingsStore store;
  const DesignerPreferences p = LoadPreferences(store);
  EXPECT_EQ(p, DesignerPreferences{});
  // The comparison above would still hold if a default were changed by mistake, so the numbers are
  // spelled out here as well.
  EXPECT_EQ(p.window(PanelWindow::kPlanLengths), (WindowPosition{0, 30}));
  EXPECT_EQ(p.window(PanelWindow::kPlanAngles), (WindowPosition{4725, 720}));
  EXPECT_EQ(p.window(PanelWindow::kWatchWindow), (WindowPosition{6930, 30}));
  EXPECT_EQ(p.units, 1);  // imperial
  EXPECT_TRUE(p.autoClearScreen);
  EXPECT_TRUE(p.pointMarkers);
  EXPECT_TRUE(p.datumLines);
  EXPECT_FALSE(p.rulersOn);
  EXPECT_FALSE(p.patternedLines);
  EXPECT_TRUE(p.antialiasing);
  EXPECT_EQ(p.displayOfMidPoint, 1);    // relative to the mid point
  EXPECT_EQ(p.displayOfEntryPoint, 0);  // relative to the stern
  EXPECT_EQ(p.quickVolumeCalculationSpeed, 150);
  EXPECT_FLOAT_EQ(p.rockerScanSpeed, 0.3f);
  EXPECT_FLOAT_EQ(p.planDatumFromTail, 30.48f);
  EXPECT_FLOAT_EQ(p.foilDatumAboveZero, 2.0f);
  EXPECT_EQ(p.language, 0);
}

TEST(DesignerPreferencesTest, TheDefaultsTableAgreesWithTheDefaultValue) {
  // Storing every default text explicitly reads the same as a fresh store.
  MemorySettingsStore store;
  // A table text that differs from the member's own initial value would change the loaded
  // preferences and fail the comparison below.
  for (const SettingDefault& d : kDesignerDefaults)
    ASSERT_TRUE(store.set(kApp, d.section, d.key, d.defaultValue).ok());
  EXPECT_EQ(LoadPreferences(store), DesignerPreferences{});
}

// One stored text and a check of the field it should end up in.
struct StoredCase {
  const char* section;
  const char* key;
  const char* text;
  std::function<bool(const DesignerPreferences&)> check;
};

TEST(DesignerPreferencesTest, ReadsStoredTexts) {
  // A stored text without a number reads as 0 and not as the default, so "abc" gives units 0
  // although the default is 1. Halves round to the even number (2.5 gives 2) and a trailing unit
  // is ignored. The two speeds go further and fall back to their defaults when the number is too
  // small: the quick volume speed turns 1 into 150 but keeps 2, and the rocker scan speed turns 0
  // and -1 into 0.3.
  const StoredCase cases[] = {
      {"Options", "Units", "abc", [](const auto& p) { return p.units == 0; }},
      {"Options", "Rulers On", "-1", [](const auto& p) { return p.rulersOn; }},
      {"Options", "Antialiasing of lines", "0", [](const auto& p) { return !p.antialiasing; }},
      {"Window Positions", "x(3)", "70000",
       [](const auto& p) { return p.window(PanelWindow::kPlanAngles).x == 70000; }},
      {"Window Positions", "y(11)", "2.5",
       [](const auto& p) { return p.window(PanelWindow::kWatchWindow).y == 2; }},
      {"Configuration", "Quick Volume Calculation Speed", "1",
       [](const auto& p) { return p.quickVolumeCalculationSpeed == 150; }},
      {"Configuration", "Quick Volume Calculation Speed", "abc",
       [](const auto& p) { return p.quickVolumeCalculationSpeed == 150; }},
      {"Configuration", "Quick Volume Calculation Speed", "2",
       [](const auto& p) { return p.quickVolumeCalculationSpeed == 2; }},
      {"Configuration", "Rocker Scan Speed", "0",
       [](const auto& p) { return p.rockerScanSpeed == 0.3f; }},
      {"Configuration", "Rocker Scan Speed", "-1",
       [](const auto& p) { return p.rockerScanSpeed == 0.3f; }},
      {"Configuration", "Rocker Scan Speed", "0.05",
       [](const auto& p) { return p.rockerScanSpeed == 0.05f; }},
      {"Configuration", "User Scale Size", "243.84 cm",
       [](const auto& p) { return p.userScaleSize == 243.84f; }},
      {"General", "Language", "abc", [](const auto& p) { return p.language == 0; }},
  };
  for (const auto& c : cases) {
    // A new store for each case leaves the other keys at their defaults.
    MemorySettingsStore store;
    ASSERT_TRUE(store.set(kApp, c.section, c.key, c.text).ok());
    EXPECT_TRUE(c.check(LoadPreferences(store))) << c.key << " = " << c.text;
  }
}

// The values differ from the defaults checked above, so a field that is forgotten when saving or
// loading breaks the comparison.
DesignerPreferences changedPreferences() {
  DesignerPreferences p;
  // The positions are distinct for each window, so swapped windows or swapped coordinates show.
  // Index 9, for example, gets {901, 40009}.
  for (int n = 0; n < kWindowPositionCount; ++n) p.windowPositions[n] = {100 * n + 1, 40000 + n};
  p.rulersOn = true;
  p.patternedLines = true;
  p.autoClearScreen = false;
  p.units = 0;
  p.pointMarkers = false;
  p.datumLines = false;
  p.antialiasing = false;
  p.autoScale = 1;
  p.displayOfMidPoint = 0;
  p.displayOfEntryPoint = 1;
  p.quickVolumeCalculationSpeed = 300;
  p.plottingAccuracy3D = 9;
  p.rockerScanSpeed = 0.15f;
  p.userScaleSize = 243.84f;
  p.planDatumFromTail = 12.7f;
  p.planDatumFromNose = 25.4f;
  p.foilDatumAboveZero = 1.5f;
  p.language = 1000;
  return p;
}

TEST(DesignerPreferencesTest, SavedPreferencesLoadBackThroughAnIniFile) {
  TempFolder folder;
  IniSettingsStore store(folder.path());
  const DesignerPreferences p = changedPreferences();
  ASSERT_TRUE(SavePreferences(store, p, true).ok());
  // The floats must come back exactly, so their stored texts need enough digits to restore the
  // same value.
  EXPECT_EQ(LoadPreferences(store), p);
  EXPECT_EQ(store.get(kApp, "Configuration", "User Scale Size", ""), "243.84");
  EXPECT_EQ(store.get(kApp, "Options", "Rulers On", ""), "-1");
  EXPECT_EQ(store.get(kApp, "Options", "Antialiasing of lines", ""), "0");
  // The stored names count from 1 and the array from 0: y(1) is window index 0, hence 40000.
  EXPECT_EQ(store.get(kApp, "Window Positions", "y(1)", ""), "40000");
}

TEST(DesignerPreferencesTest, WithoutWingersTheWingersPanelKeepsItsStoredPlace) {
  MemorySettingsStore store;
  // Only x(10) is stored beforehand, so the test can tell a value that was left alone from one
  // that was newly written.
  ASSERT_TRUE(store.set(kApp, "Window Positions", "x(10)", "1234").ok());
  DesignerPreferences p = changedPreferences();
  ASSERT_TRUE(SavePreferences(store, p, false).ok());
  EXPECT_EQ(store.get(kApp, "Window Positions", "x(10)", ""), "1234");
  // The default "none" shows that y(10) was not created. The next panel is still saved: index 10
  // gives 100 * 10 + 1 = 1001.
  EXPECT_EQ(store.get(kApp, "Window Positions", "y(10)", "none"), "none");
  EXPECT_EQ(store.get(kApp, "Window Positions", "x(11)", ""), "1001");

  ASSERT_TRUE(SavePreferences(store, p, true).ok());
  // With wingers the same panel, index 9, is written over the old 1234.
  EXPECT_EQ(store.get(kApp, "Window Positions", "x(10)", ""), "901");
}

}  // namespace
}  // namespace kor::settings
