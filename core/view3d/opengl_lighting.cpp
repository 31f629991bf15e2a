/*
 * Loads and saves the lights and the material of the 3D view as texts in the settings store, and
 * supplies the standard lighting. The fields functions present a light or a material as a list of
 * pointers to its floats, in the same order as the key and default tables, so the templates load
 * and save serve both kinds by walking one index. SaveLight and SaveMaterial overwrite what is
 * stored, while WriteStandardLighting runs save in the mode that leaves existing keys alone.
 */
#include "core/view3d/opengl_lighting.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "core/settings/designer_settings.h"
#include "core/settings/typed_settings.h"

namespace kor::view3d {

namespace {

using settings::kDesignerApplication;

// Entry k belongs with entry k of kLightDefaults and of fields. The compiler checks only the array
// sizes, so a key moved here alone would load into the wrong field.
constexpr std::array<std::string_view, 16> kLightKeys = {"Ambient Red",
                                                         "Ambient Green",
                                                         "Ambient Blue",
                                                         "Ambient Alpha",
                                                         "Diffuse Red",
                                                         "Diffuse Green",
                                                         "Diffuse Blue",
                                                         "Diffuse Alpha",
                                                         "Specular Red",
                                                         "Specular Green",
                                                         "Specular Blue",
                                                         "Specular Alpha",
                                                         "X",
                                                         "Y",
                                                         "Z",
                                                         "Direction"};
// The stored keys have exactly this spelling, "Shinyness" included; a changed text would no longer
// find values saved under the old one.
constexpr std::array<std::string_view, 9> kMaterialKeys = {
    "Material Red",   "Material Green", "Material Blue",  "Material Alpha", "Specular Red",
    "Specular Green", "Specular Blue",  "Specular Alpha", "Shinyness"};

// The fields in key order.
std::array<float*, 16> fields(OpenGLLight& l) {
  return {&l.ambient[0],  &l.ambient[1],  &l.ambient[2],  &l.ambient[3],
          &l.diffuse[0],  &l.diffuse[1],  &l.diffuse[2],  &l.diffuse[3],
          &l.specular[0], &l.specular[1], &l.specular[2], &l.specular[3],
          &l.X,           &l.Y,           &l.Z,           &l.Direction};
}
// The pointers lead into m itself, so they are valid only while that object lives.
std::array<float*, 9> fields(OpenGLMaterial& m) {
  return {&m.colour[0],   &m.colour[1],   &m.colour[2],   &m.colour[3], &m.specular[0],
          &m.specular[1], &m.specular[2], &m.specular[3], &m.Shiny};
}

// Loading defaults: a light 0.5 in every colour at (0, 1.5, 0.5), w 0.1.
constexpr std::array<std::string_view, 16> kLightDefaults = {
    "0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5",
    "0.5", "0.5", "0.5", "0.5", "0",   "1.5", "0.5", "0.1"};
constexpr std::array<std::string_view, 9> kMaterialDefaults = {"0.9", "0.5", "0.5", "0.5", "0.5",
                                                               "0.5", "0.5", "0.5", "100"};

// The text holds a number at its start (what Val reads as one).
bool holdsNumber(const std::string& text) {
  // Skips blanks, then at most one sign and one point, after which a digit must follow: "  -.5"
  // passes, while "abc", "-" and an all-blank text fail.
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i < text.size() && text[i] == '.') ++i;
  // The cast keeps bytes above 0x7f from reaching isdigit as negative values, for which its
  // behaviour is undefined.
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

template <std::size_t N>
void load(const settings::SettingsStore& store, const std::string& section,
          const std::array<std::string_view, N>& keys,
          const std::array<std::string_view, N>& defaults, const std::array<float*, N>& into) {
  for (std::size_t k = 0; k < N; ++k) {
    const std::string text = store.get(kDesignerApplication, section, keys[k], defaults[k]);
    // Tested before the conversion so that a stored "abc" leaves the field as the caller set it.
    // The defaults all start with a digit, so a missing key does set its field.
    if (holdsNumber(text)) {
      *into[k] = settings::readSingle(store, kDesignerApplication, section, keys[k], defaults[k]);
    }
  }
}

template <std::size_t N>
Status save(settings::SettingsStore& store, const std::string& section,
            const std::array<std::string_view, N>& keys, const std::array<float*, N>& values,
            bool onlyMissing) {
  Status first = Ok{};
  for (std::size_t k = 0; k < N; ++k) {
    // Any stored text counts as present, even one that holds no number; only a key whose read
    // gives back the marker is written.
    if (onlyMissing) {
      // A key is missing when two different defaults both come back.
      const bool present = store.get(kDesignerApplication, section, keys[k], "\x01") != "\x01";
      if (present) continue;
    }
    const Status written =
        settings::writeSingle(store, kDesignerApplication, section, keys[k], *values[k]);
    // The status is true only until a failure is recorded, so if keys 3 and 7 fail, the error of
    // key 3 is returned and the keys after it are still tried.
    if (!written && first) first = written;
  }
  return first;
}

}  // namespace

// Takes the OpenGL id, not the light number: light 1 has to come in as 16385, the value setNumber
// stores.
std::string lightSection(int id) {
  return std::string(settings::sections::kLightColoursPrefix) + std::to_string(id);
}

// The id must be set beforehand, since it picks the section and is not itself loaded.
void LoadLight(const settings::SettingsStore& store, OpenGLLight& light) {
  load(store, lightSection(light.id), kLightKeys, kLightDefaults, fields(light));
}

void LoadMaterial(const settings::SettingsStore& store, OpenGLMaterial& material) {
  load(store, std::string(settings::sections::kMaterialColours), kMaterialKeys, kMaterialDefaults,
       fields(material));
}

Status SaveLight(settings::SettingsStore& store, const OpenGLLight& light) {
  // The copy is there because fields hands out pointers to non-const floats; save only reads
  // through them.
  OpenGLLight copy = light;
  return save(store, lightSection(light.id), kLightKeys, fields(copy), false);
}

Status SaveMaterial(settings::SettingsStore& store, const OpenGLMaterial& material) {
  OpenGLMaterial copy = material;
  return save(store, std::string(settings::sections::kMaterialColours), kMaterialKeys, fields(copy),
              false);
}

OpenGLLight standardLight(int number) {
  OpenGLLight light;
  light.setNumber(number);
  // Every number but 0 takes the blue values. WriteStandardLighting asks for 0 and 1.
  if (number == 0) {
    light.ambient = {0.1f, 0.1f, 0.1f, 1.0f};
    light.diffuse = {1.0f, 1.0f, 0.0f, 1.0f};
    light.X = -4220;
    light.Y = 1020;
  } else {
    light.ambient = {0.25f, 0.25f, 0.25f, 1.0f};
    light.diffuse = {0.0f, 0.0f, 1.0f, 1.0f};
    light.X = 4030;
    light.Y = 30;
  }
  light.specular = {1.0f, 1.0f, 1.0f, 1.0f};
  light.Z = 0.5f;
  // OpenGL treats a light with a w other than 0 as positional and divides the position by w, so X
  // = -4220 at w 0.1 stands for -42200.
  light.Direction = 0.1f;
  return light;
}

OpenGLMaterial standardMaterial() {
  return OpenGLMaterial{{0.87f, 0.87f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 87.0f};
}

Status WriteStandardLighting(settings::SettingsStore& store) {
  Status first = Ok{};
  for (const int n : {0, 1}) {
    OpenGLLight light = standardLight(n);
    const Status written = save(store, lightSection(light.id), kLightKeys, fields(light), true);
    if (!written && first) first = written;
  }
  OpenGLMaterial material = standardMaterial();
  const Status written = save(store, std::string(settings::sections::kMaterialColours),
                              kMaterialKeys, fields(material), true);
  // The material is tried even when a light failed, but an error from the lights is the one
  // returned.
  if (!written && first) first = written;
  return first;
}

}  // namespace kor::view3d
