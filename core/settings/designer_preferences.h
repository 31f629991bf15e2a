#pragma once
// DesignerPreferences: the designer's general preferences (panel places,
// display options, configuration values, language offset), read once at start
// and written by the Save Settings command. A default-constructed value holds
// the defaults a fresh installation starts with.

#include <array>
#include <cstdint>

#include "core/result.h"
#include "core/settings/designer_settings.h"
#include "core/settings/settings_store.h"

namespace kor::settings {

// A window's left and top in twips (15 per pixel).
struct WindowPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const WindowPosition&) const = default;
};

struct DesignerPreferences {
  // Index n - 1 holds window n of PanelWindow.
  std::array<WindowPosition, kWindowPositionCount> windowPositions = {{{0, 30},
                                                                       {2505, 30},
                                                                       {4725, 720},
                                                                       {4725, 30},
                                                                       {0, 30},
                                                                       {2460, 30},
                                                                       {1260, 30},
                                                                       {3465, 30},
                                                                       {4740, 30},
                                                                       {0, 30},
                                                                       {6930, 30}}};
  // "Options"
  bool rulersOn = false;
  bool patternedLines = false;
  bool autoClearScreen = true;
  int units = 1;  // 0 metric, 1 imperial
  bool pointMarkers = true;
  bool datumLines = true;
  bool antialiasing = true;     // stored as 1/0, not -1/0
  int autoScale = 0;            // 0 "Auto Scale", 1 a user-defined length
  int displayOfMidPoint = 1;    // 0 percent of length, 1 relative to the mid point
  int displayOfEntryPoint = 0;  // 0 relative to the stern, 1 relative to the bow
  // "Configuration"
  int quickVolumeCalculationSpeed = 150;  // sample stations of the volume and area tables
  int plottingAccuracy3D = 7;             // kept and written back, used nowhere
  float rockerScanSpeed = 0.3f;           // cm per step of the rocker scan
  float userScaleSize = 0.0f;             // cm
  float planDatumFromTail = 30.48f;       // cm
  float planDatumFromNose = 30.48f;       // cm
  float foilDatumAboveZero = 2.0f;        // cm
  // "General": offset added to every string-table number.
  int language = 0;

  WindowPosition& window(PanelWindow w) { return windowPositions[static_cast<int>(w) - 1]; }
  const WindowPosition& window(PanelWindow w) const {
    return windowPositions[static_cast<int>(w) - 1];
  }

  bool operator==(const DesignerPreferences&) const = default;
};

// Reads the four sections of the designer's settings. Missing keys take their
// defaults and texts that are not numbers read as 0, except that a quick
// volume speed below 2 reads as 150 and a rocker scan step of 0 or less as
// 0.3 cm, since the volume tables need two stations and the scan must advance.
DesignerPreferences LoadPreferences(const SettingsStore& store);

// Writes the same keys. The Wingers panel's place (window 10) is written only
// when boardHasWingers: the panel is hidden for a board without wingers, so
// its place then keeps the stored value. Stops at the first failed write.
Status SavePreferences(SettingsStore& store, const DesignerPreferences& preferences,
                       bool boardHasWingers);

}  // namespace kor::settings
