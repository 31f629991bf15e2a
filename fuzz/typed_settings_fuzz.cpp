// The designer's settings as a user's INI file may hold them: any text read
// through the typed readers gives numbers that write back and read the same,
// and the preferences read from it save and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/settings/designer_preferences.h"
#include "core/settings/designer_settings.h"
#include "core/settings/ini_text.h"
#include "core/settings/memory_settings_store.h"
#include "core/settings/typed_settings.h"
#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kor::fuzzing::require;
  using namespace kor::settings;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view app = kDesignerApplication;
  const SettingsDocument document = parseIni(text);
  MemorySettingsStore store;
  for (const auto& section : document.sections()) {
    for (const auto& [key, value] : section.entries) {
      require(bool(store.set(app, section.name, key, value)));
    }
  }
  MemorySettingsStore copy;
  for (const auto& section : document.sections()) {
    for (const auto& [key, value] : section.entries) {
      const long whole = readInteger(store, app, section.name, key, "0");
      require(bool(writeInteger(copy, app, section.name, key, whole)));
      require(readInteger(copy, app, section.name, key, "1") == whole);
      const float real = readSingle(store, app, section.name, key, "0");
      require(bool(writeSingle(copy, app, section.name, key, real)));
      const float again = readSingle(copy, app, section.name, key, "1");
      require(again == real || (std::isnan(again) && std::isnan(real)));
      const bool flag = readFlag(store, app, section.name, key, "0");
      require(bool(writeFlag(copy, app, section.name, key, flag)));
      require(readFlag(copy, app, section.name, key, "0") == flag);
    }
  }
  const DesignerPreferences read = LoadPreferences(store);
  MemorySettingsStore saved;
  require(bool(SavePreferences(saved, read, true)));
  require(LoadPreferences(saved) == read);
  return 0;
}
