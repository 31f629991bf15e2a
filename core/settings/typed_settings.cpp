/*
 * Converts whole numbers, singles and flags to and from the text values of a SettingsStore. Reads
 * pass the default as text into get, so a default goes through the same conversion as a stored
 * value; writes format first and return the store's own Status. Flags travel as whole numbers.
 */
#include "core/settings/typed_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/text/val.h"

namespace kor::settings {

std::string formatInteger(long value) { return std::to_string(value); }

std::string formatSingle(float value) {
  char buffer[64];
  // Gives the shortest text that reads back as the same float, with '.' in every locale: 30.48f
  // becomes "30.48". No NUL is written, so result.ptr marks the end.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

long readInteger(const SettingsStore& store, std::string_view application, std::string_view section,
                 std::string_view key, std::string_view defaultValue) {
  return text::valInteger(store.get(application, section, key, defaultValue));
}

float readSingle(const SettingsStore& store, std::string_view application, std::string_view section,
                 std::string_view key, std::string_view defaultValue) {
  // Clamped to the Single range, as whole numbers are to theirs: a float
  // cast of a larger number is undefined, and an infinity written back would
  // read as 0.
  constexpr double kMax = std::numeric_limits<float>::max();
  const double value = text::val(store.get(application, section, key, defaultValue));
  // NaN is caught first because clamp would pass it through; 1e39 is cut to the largest float.
  return static_cast<float>(std::isnan(value) ? 0.0 : std::clamp(value, -kMax, kMax));
}

bool readFlag(const SettingsStore& store, std::string_view application, std::string_view section,
              std::string_view key, std::string_view defaultValue) {
  // Any number but 0 is true, so flags stored as 1 and as -1 both read back.
  return readInteger(store, application, section, key, defaultValue) != 0;
}

Status writeInteger(SettingsStore& store, std::string_view application, std::string_view section,
                    std::string_view key, long value) {
  return store.set(application, section, key, formatInteger(value));
}

Status writeSingle(SettingsStore& store, std::string_view application, std::string_view section,
                   std::string_view key, float value) {
  return store.set(application, section, key, formatSingle(value));
}

Status writeFlag(SettingsStore& store, std::string_view application, std::string_view section,
                 std::string_view key, bool value) {
  // True is written as -1; a setting kept as 1/0 has to go through writeInteger instead.
  return writeInteger(store, application, section, key, value ? -1 : 0);
}

}  // namespace kor::settings
