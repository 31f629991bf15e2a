/*
 * Translates the string settings of the 3D section into a View3DSettings with its numbers forced
 * into their allowed ranges, and writes single keys back. Reading goes through the typed helpers
 * with a default for each key; writing stores the given text without checking it, so limits take
 * effect at the next read.
 */
#include "core/view3d/view3d_settings.h"

#include <algorithm>

#include "core/settings/designer_settings.h"
#include "core/settings/typed_settings.h"

namespace kor::view3d {

namespace {
using settings::kDesignerApplication;
using settings::sections::k3DSetup;
}  // namespace

View3DSettings readView3DSettings(const settings::SettingsStore& store) {
  View3DSettings s;
  auto flag = [&](std::string_view key) {
    return settings::readFlag(store, kDesignerApplication, k3DSetup, key, "1");
  };
  s.plot = {flag(keys3d::kPlotWireframe), flag(keys3d::kPlotSolid), flag(keys3d::kPlotVolume),
            flag(keys3d::kPlotRendered), flag(keys3d::kPlotTextured)};
  const long detail =
      settings::readInteger(store, kDesignerApplication, k3DSetup, keys3d::kDetailLevel, "1");
  // Rounds down to a supported level: 4 gives 3, 2 gives 1, 9 gives 5, and zero or a negative
  // number gives 1.
  s.detailLevel = detail >= 5 ? 5 : detail >= 3 ? 3 : 1;
  // The fallback is a control character that no real level would hold, so any other answer means
  // the key is present.
  s.antiAliasKeySaved =
      store.get(kDesignerApplication, k3DSetup, keys3d::kAntiAliasLevel, "\x01") != "\x01";
  // Clamped while still a long, before the narrowing to int: 12 gives 5, -3 gives 0.
  s.antiAliasLevel = static_cast<int>(std::clamp(
      settings::readInteger(store, kDesignerApplication, k3DSetup, keys3d::kAntiAliasLevel, "0"),
      0L, 5L));
  s.twoLights = flag(keys3d::kTwoLights);
  s.textures = store.get(kDesignerApplication, k3DSetup, keys3d::kTextures, "kor.ttt");
  return s;
}

Status write3DSetting(settings::SettingsStore& store, std::string_view key,
                      std::string_view value) {
  return store.set(kDesignerApplication, k3DSetup, key, value);
}

}  // namespace kor::view3d
