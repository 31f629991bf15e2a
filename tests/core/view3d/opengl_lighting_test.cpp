/*
 * Checks how lights and the material are stored in and read from the settings, using an in-memory
 * store. WriteStandardLighting has to run before loading to supply the standard values, and it
 * leaves existing keys alone. Loading treats a missing key and an unreadable one differently: the
 * first gives a default, the second leaves the field as it was.
 */
#include "core/view3d/opengl_lighting.h"

#include <gtest/gtest.h>

#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"

namespace kor::view3d {
namespace {

using settings::kDesignerApplication;

TEST(OpenGLLighting, StandardLightingFillsOnlyMissingKeys) {
  settings::MemorySettingsStore store;
  // The section name ends in the light's id, 16384 plus its number, so this is light 0.
  ASSERT_TRUE(store.set(kDesignerApplication, "OpenGL Light Colours 16384", "X", "-250"));
  ASSERT_TRUE(store.set(kDesignerApplication, "OpenGL Material Colours", "Shinyness", "12"));
  ASSERT_TRUE(WriteStandardLighting(store));

  OpenGLLight first;
  first.setNumber(0);
  LoadLight(store, first);
  OpenGLLight expected = standardLight(0);
  expected.X = -250;  // the user's light survives the restart
  EXPECT_EQ(first, expected);

  OpenGLLight second;
  second.setNumber(1);
  LoadLight(store, second);
  EXPECT_EQ(second, standardLight(1));
  EXPECT_EQ(store.get(kDesignerApplication, "OpenGL Light Colours 16385", "Diffuse Blue", ""), "1");

  OpenGLMaterial material;
  LoadMaterial(store, material);
  OpenGLMaterial standard = standardMaterial();
  standard.Shiny = 12;
  EXPECT_EQ(material, standard);
}

TEST(OpenGLLighting, LoadingKeepsFieldsWithoutANumberAndDefaultsMissingOnes) {
  settings::MemorySettingsStore store;
  const std::string section = lightSection(kGlLight0 + 1);
  // Present but not a number, so Y keeps the value the new light started with.
  ASSERT_TRUE(store.set(kDesignerApplication, section, "Y", "high"));
  ASSERT_TRUE(store.set(kDesignerApplication, section, "Z", "-7.25"));
  OpenGLLight light;
  light.setNumber(1);
  light.setNumber(9);  // not a light number: the id stays
  EXPECT_EQ(light.id, 16385);
  LoadLight(store, light);
  EXPECT_EQ(light.Y, -200.0f);  // kept
  EXPECT_EQ(light.Z, -7.25f);
  // The section exists but has no X key.
  EXPECT_EQ(light.X, 0.0f);  // missing: the loading default
  EXPECT_EQ(light.ambient[0], 0.5f);

  ASSERT_TRUE(store.set(kDesignerApplication, "OpenGL Material Colours", "Material Red", "x"));
  OpenGLMaterial material;
  material.colour[0] = 0.25f;
  LoadMaterial(store, material);
  // The 0.25 set before loading survives, because the stored text is no number.
  EXPECT_EQ(material.colour[0], 0.25f);
  EXPECT_EQ(material.Shiny, 100.0f);
}

TEST(OpenGLLighting, SavedValuesLoadBack) {
  settings::MemorySettingsStore store;
  OpenGLLight light = standardLight(1);
  // 0.33 and 0.07 have no exact binary form, so the stored text must carry enough digits to give
  // back the same float.
  light.ambient = {0.33f, 0.5f, 0.07f, 1};
  light.X = -123.5f;
  ASSERT_TRUE(SaveLight(store, light));
  OpenGLLight loaded;
  loaded.setNumber(1);
  LoadLight(store, loaded);
  EXPECT_EQ(loaded, light);

  OpenGLMaterial material{{0.1f, 0.2f, 0.3f, 0.4f}, {0.5f, 0.6f, 0.7f, 0.8f}, 64};
  ASSERT_TRUE(SaveMaterial(store, material));
  OpenGLMaterial back;
  LoadMaterial(store, back);
  EXPECT_EQ(back, material);
}

}  // namespace
}  // namespace kor::view3d
