#pragma once
// The 3D view's choices in section "3D Setup": which pictures are built, the
// detail of the sampling, the antialias level, one or two lights and the
// texture set. Read when a 3D view opens (the detail level when the board is
// next sampled).

#include <string>

#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::view3d {

// Which display lists are built ("Plot ..." keys, all on by default).
struct PlotSettings {
  bool wireframe = true;
  bool solid = true;
  bool volume = true;
  bool rendered = true;
  bool textured = true;
  bool operator==(const PlotSettings&) const = default;
};

struct View3DSettings {
  PlotSettings plot;
  int detailLevel = 1;     // 1, 3 or 5
  int antiAliasLevel = 0;  // 0..5 ("AntiAlias Level"; 0 when the key is missing)
  bool antiAliasKeySaved = false;
  bool twoLights = true;
  std::string textures = "kor.ttt";  // the set's file name in the Textures folder
  bool operator==(const View3DSettings&) const = default;
};

View3DSettings readView3DSettings(const settings::SettingsStore& store);

// The keys, each written at once by the options dialog.
namespace keys3d {
inline constexpr std::string_view kPlotWireframe = "Plot Wireframe";
inline constexpr std::string_view kPlotSolid = "Plot Solid";
inline constexpr std::string_view kPlotVolume = "Plot Volume";
inline constexpr std::string_view kPlotRendered = "Plot Rendered";
inline constexpr std::string_view kPlotTextured = "Plot Textured";
inline constexpr std::string_view kDetailLevel = "Detail Level";
inline constexpr std::string_view kAntiAliasLevel = "AntiAlias Level";
inline constexpr std::string_view kTwoLights = "2 Lights";
inline constexpr std::string_view kTextures = "Textures";
}  // namespace keys3d

Status write3DSetting(settings::SettingsStore& store, std::string_view key, std::string_view value);

}  // namespace kor::view3d
