/*
 * Reads the 3D view's settings from an in-memory store, first empty and then with saved text
 * values, and separately checks how snapshot files are numbered. Settings are read afresh after
 * each round of writes, because the struct is a plain result that does not follow the store.
 */
#include "core/view3d/view3d_settings.h"

#include <gtest/gtest.h>

#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"
#include "core/view3d/snapshot_name.h"
#include "tests/support/temp_folder.h"

namespace kor::view3d {
namespace {

TEST(View3DSettings, DefaultsAndSavedValues) {
  settings::MemorySettingsStore store;
  View3DSettings s = readView3DSettings(store);
  EXPECT_EQ(s, View3DSettings{});
  // Tells a level the user saved apart from the default, which the level alone could not show.
  EXPECT_FALSE(s.antiAliasKeySaved);

  for (const auto& [key, value] :
       {std::pair{keys3d::kPlotSolid, "0"}, std::pair{keys3d::kDetailLevel, "5"},
        std::pair{keys3d::kAntiAliasLevel, "3"}, std::pair{keys3d::kTwoLights, "0"},
        std::pair{keys3d::kTextures, "Logos.ttt"}}) {
    ASSERT_TRUE(write3DSetting(store, key, value));
  }
  s = readView3DSettings(store);
  EXPECT_FALSE(s.plot.solid);
  EXPECT_TRUE(s.plot.wireframe);
  EXPECT_EQ(s.detailLevel, 5);
  EXPECT_EQ(s.antiAliasLevel, 3);
  EXPECT_TRUE(s.antiAliasKeySaved);
  EXPECT_FALSE(s.twoLights);
  EXPECT_EQ(s.textures, "Logos.ttt");

  // Values out of range are limited to what the view offers.
  ASSERT_TRUE(write3DSetting(store, keys3d::kDetailLevel, "0"));
  // Saving accepts the value as it is; the limit is applied on reading, where 40 becomes 5.
  ASSERT_TRUE(write3DSetting(store, keys3d::kAntiAliasLevel, "40"));
  s = readView3DSettings(store);
  EXPECT_EQ(s.detailLevel, 1);
  EXPECT_EQ(s.antiAliasLevel, 5);
}

TEST(SnapshotName, TakesTheFirstFreeNumber) {
  testing::TempFolder folder;
  EXPECT_EQ(nextSnapshotPath(folder.path()), folder / "fr_0.bmp");
  testing::writeAll(folder / "fr_0.bmp", std::vector<std::uint8_t>{1});
  // Leaves a gap at 1, which must be filled before any number after 2 is used.
  testing::writeAll(folder / "fr_2.bmp", std::vector<std::uint8_t>{1});
  EXPECT_EQ(nextSnapshotPath(folder.path()), folder / "fr_1.bmp");
}

}  // namespace
}  // namespace kor::view3d
