#pragma once
// SettingsStore: the programs' per-user settings, text values addressed by
// application name, section and key, as the three programs share them. Reading
// a missing key gives the caller's default. Section and key names are plain
// names ("City/Postcode" is one key, not a path) and match without regard to
// ASCII letter case, as the names always have; application names match
// exactly (each names a file of its own).

#include <string>
#include <string_view>

#include "core/result.h"

namespace kor::settings {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual std::string get(std::string_view application, std::string_view section,
                          std::string_view key, std::string_view defaultValue) const = 0;
  // Stores the value at once; a store that cannot be written says so.
  virtual Status set(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
  // Removes one key; removing a missing key is not an error.
  virtual Status remove(std::string_view application, std::string_view section,
                        std::string_view key) = 0;
};

// True when two section or key names are the same name: equal but for the
// letter case of ASCII letters.
bool sameName(std::string_view a, std::string_view b);

}  // namespace kor::settings
