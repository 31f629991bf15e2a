/*
 * Moves the designer's preferences between a settings store and a DesignerPreferences value.
 * Loading reads each value with a default for a missing key and replaces a few unusable numbers,
 * so it has no failure to report. Saving writes the values one by one through a Writer, which
 * carries on after a failure and remembers the first. Both directions use the same section and key
 * names, so a preference added to one needs its counterpart in the other.
 */
#include "core/settings/designer_preferences.h"

#include <string>

#include "core/settings/typed_settings.h"

namespace kor::settings {
namespace {

constexpr std::string_view kApp = kDesignerApplication;

// Defaults are text, as the typed readers take them. A key without a designer default falls back
// to "0", which reads as zero or as false.
std::string_view defaultFor(std::string_view section, std::string_view key) {
  return designerDefault(section, key).value_or("0");
}

long readInt(const SettingsStore& store, std::string_view section, std::string_view key) {
  return readInteger(store, kApp, section, key, defaultFor(section, key));
}

// Any number other than 0 counts as true, not just 1.
bool readBool(const SettingsStore& store, std::string_view section, std::string_view key) {
  return readInt(store, section, key) != 0;
}

float readFloat(const SettingsStore& store, std::string_view section, std::string_view key) {
  return readSingle(store, kApp, section, key, defaultFor(section, key));
}

// Collects the first failure of a run of writes.
class Writer {
 public:
  // Keeps a reference to the store, so the store must outlive the writer.
  explicit Writer(SettingsStore& store) : m_store(store) {}

  void integer(std::string_view section, std::string_view key, long value) {
    keep(writeInteger(m_store, kApp, section, key, value));
  }
  void flag(std::string_view section, std::string_view key, bool value) {
    keep(writeFlag(m_store, kApp, section, key, value));
  }
  void single(std::string_view section, std::string_view key, float value) {
    keep(writeSingle(m_store, kApp, section, key, value));
  }
  Status result() const { return m_result; }

 private:
  // Later failures are ignored once one is held, so the caller learns of the earliest. The write
  // itself has already been tried by the time its status arrives here.
  void keep(const Status& status) {
    if (m_result.ok() && !status.ok()) m_result = status;
  }

  SettingsStore& m_store;
  // Starts as Ok, which is what result() gives when no write fails.
  Status m_result = Ok{};
};

}  // namespace

DesignerPreferences LoadPreferences(const SettingsStore& store) {
  using namespace sections;
  using namespace keys;
  DesignerPreferences p;
  // Windows are numbered from 1 in the keys but from 0 in the array, so the keys for window 1 fill
  // windowPositions[0]. SavePreferences uses the same shift.
  for (int n = 1; n <= kWindowPositionCount; ++n) {
    WindowPosition& w = p.windowPositions[n - 1];
    w.x = static_cast<std::int32_t>(readInt(store, kWindowPositions, windowPositionKeyX(n)));
    w.y = static_cast<std::int32_t>(readInt(store, kWindowPositions, windowPositionKeyY(n)));
  }

  p.rulersOn = readBool(store, kOptions, kRulersOn);
  p.patternedLines = readBool(store, kOptions, kPatternedLines);
  p.autoClearScreen = readBool(store, kOptions, kAutoClearScreen);
  p.units = static_cast<int>(readInt(store, kOptions, kUnits));
  p.pointMarkers = readBool(store, kOptions, kPointMarkers);
  p.datumLines = readBool(store, kOptions, kDatumLines);
  p.antialiasing = readBool(store, kOptions, kAntialiasing);
  p.autoScale = static_cast<int>(readInt(store, kOptions, kAutoScale));
  p.displayOfMidPoint = static_cast<int>(readInt(store, kOptions, kDisplayOfMidPoint));
  p.displayOfEntryPoint = static_cast<int>(readInt(store, kOptions, kDisplayOfEntryPoint));

  p.quickVolumeCalculationSpeed =
      static_cast<int>(readInt(store, kConfiguration, kQuickVolumeSpeed));
  // A stored 0 or 1 becomes 150, while 2 and above are kept. As the default for a missing entry
  // may be "0", this also gives such an entry a usable speed.
  if (p.quickVolumeCalculationSpeed < 2) p.quickVolumeCalculationSpeed = 150;
  p.plottingAccuracy3D = static_cast<int>(readInt(store, kConfiguration, k3DPlottingAccuracy));
  p.rockerScanSpeed = readFloat(store, kConfiguration, kRockerScanSpeed);
  // The negated comparison catches NaN as well as zero and negative speeds.
  if (!(p.rockerScanSpeed > 0.0f)) p.rockerScanSpeed = 0.3f;
  p.userScaleSize = readFloat(store, kConfiguration, kUserScaleSize);
  p.planDatumFromTail = readFloat(store, kConfiguration, kPlanDatumFromTail);
  p.planDatumFromNose = readFloat(store, kConfiguration, kPlanDatumFromNose);
  p.foilDatumAboveZero = readFloat(store, kConfiguration, kFoilDatumAboveZero);

  p.language = static_cast<int>(readInt(store, kGeneral, kLanguage));
  return p;
}

// Writes all the values even if some fail, so a failed save may still have changed part of the
// store.
Status SavePreferences(SettingsStore& store, const DesignerPreferences& preferences,
                       bool boardHasWingers) {
  using namespace sections;
  using namespace keys;
  const DesignerPreferences& p = preferences;
  Writer write(store);
  for (int n = 1; n <= kWindowPositionCount; ++n) {
    // Without wingers on the board, the position already stored for that window is left alone
    // rather than overwritten.
    if (n == static_cast<int>(PanelWindow::kWingers) && !boardHasWingers) continue;
    write.integer(kWindowPositions, windowPositionKeyX(n), p.windowPositions[n - 1].x);
    write.integer(kWindowPositions, windowPositionKeyY(n), p.windowPositions[n - 1].y);
  }

  write.flag(kOptions, kRulersOn, p.rulersOn);
  write.flag(kOptions, kPatternedLines, p.patternedLines);
  write.flag(kOptions, kAutoClearScreen, p.autoClearScreen);
  write.integer(kOptions, kUnits, p.units);
  write.flag(kOptions, kPointMarkers, p.pointMarkers);
  write.flag(kOptions, kDatumLines, p.datumLines);
  // Written as the integer 1 or 0 instead of through flag(); readBool accepts it because it tests
  // only for a number other than 0.
  write.integer(kOptions, kAntialiasing, p.antialiasing ? 1 : 0);
  write.integer(kOptions, kAutoScale, p.autoScale);
  write.integer(kOptions, kDisplayOfMidPoint, p.displayOfMidPoint);
  write.integer(kOptions, kDisplayOfEntryPoint, p.displayOfEntryPoint);

  // Written as held, including a value that LoadPreferences put in place: a stored speed of 1 is
  // 150 after a load and a save.
  write.integer(kConfiguration, kQuickVolumeSpeed, p.quickVolumeCalculationSpeed);
  write.integer(kConfiguration, k3DPlottingAccuracy, p.plottingAccuracy3D);
  write.single(kConfiguration, kRockerScanSpeed, p.rockerScanSpeed);
  write.single(kConfiguration, kUserScaleSize, p.userScaleSize);
  write.single(kConfiguration, kPlanDatumFromTail, p.planDatumFromTail);
  write.single(kConfiguration, kPlanDatumFromNose, p.planDatumFromNose);
  write.single(kConfiguration, kFoilDatumAboveZero, p.foilDatumAboveZero);

  write.integer(kGeneral, kLanguage, p.language);
  // Reports the first failed write, or Ok when all went through.
  return write.result();
}

}  // namespace kor::settings
