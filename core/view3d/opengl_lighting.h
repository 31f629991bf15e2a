#pragma once
// The 3D view's lights and material: their values, how they are kept in the
// designer's settings, and the standard lighting the designer writes at start
// for the keys that are not there yet (so a user's saved lights survive a
// restart).
//
// Lights: section "OpenGL Light Colours " + the light's OpenGL id in decimal
// (16384 for the first light, 16385 for the second); material: section
// "OpenGL Material Colours". One key per field, decimal text.

#include <array>
#include <string>

#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::view3d {

inline constexpr int kGlLight0 = 0x4000;

struct OpenGLLight {
  std::array<float, 4> ambient{0.1f, 0.1f, 0.1f, 1.0f};
  std::array<float, 4> diffuse{0.8f, 0.8f, 0.8f, 1.0f};
  std::array<float, 4> specular{1.0f, 1.0f, 1.0f, 1.0f};
  float X = -100;
  float Y = -200;
  float Z = 400;
  float Direction = -1;  // the w of the OpenGL position
  int id = kGlLight0;

  // Light number 0..7 sets the id to GL_LIGHT0 + n; others leave it.
  void setNumber(int n) {
    if (n >= 0 && n <= 7) id = kGlLight0 + n;
  }
  // The colour group 0 ambient, 1 diffuse, 2 specular.
  std::array<float, 4>& group(int g) { return g == 0 ? ambient : g == 1 ? diffuse : specular; }
  bool operator==(const OpenGLLight&) const = default;
};

struct OpenGLMaterial {
  std::array<float, 4> colour{0.9f, 0.5f, 0.5f, 0.5f};  // ambient and diffuse
  std::array<float, 4> specular{0.5f, 0.5f, 0.5f, 0.5f};
  float Shiny = 100;
  bool operator==(const OpenGLMaterial&) const = default;
};

std::string lightSection(int id);

// Reading keeps a field whose key holds no number; a missing key reads its
// default (the loading defaults, not the standard values).
void LoadLight(const settings::SettingsStore& store, OpenGLLight& light);
void LoadMaterial(const settings::SettingsStore& store, OpenGLMaterial& material);
// Writing skips a key that fails and goes on; the first failure is returned.
Status SaveLight(settings::SettingsStore& store, const OpenGLLight& light);
Status SaveMaterial(settings::SettingsStore& store, const OpenGLMaterial& material);

// The standard lights (yellow from far up left, blue from the right) and
// material (pale blue-white).
OpenGLLight standardLight(int number);
OpenGLMaterial standardMaterial();
// Writes the standard values of both lights and the material into every key
// that is missing; keys present are left as the user saved them.
Status WriteStandardLighting(settings::SettingsStore& store);

}  // namespace kor::view3d
