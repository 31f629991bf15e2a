#pragma once
// IniSettingsStore: one INI file per application name in a folder, by default
// the user's config folder ($XDG_CONFIG_HOME or ~/.config, then "kor"). Every
// call reads the file afresh and every change rewrites it whole through a
// temporary file and a rename, so the programs that share a file see each
// other's changes and a crash never leaves half a file. A missing, unreadable
// or garbled file reads as empty (a garbled file's readable lines still count);
// an existing file that cannot be read is not overwritten.

#include <filesystem>
#include <optional>

#include "core/settings/settings_document.h"
#include "core/settings/settings_store.h"

namespace kor::settings {

class IniSettingsStore : public SettingsStore {
 public:
  explicit IniSettingsStore(std::filesystem::path folder);

  // $XDG_CONFIG_HOME/kor when that is an absolute path, else $HOME/.config/kor.
  static std::filesystem::path defaultFolder();
  // The application name made safe for a file name, plus ".ini": letters,
  // digits, blanks, '.', '-' and '_' stay; every other byte (and a leading '.')
  // becomes %XX, so different names never share a file.
  static std::string fileNameFor(std::string_view application);

  std::filesystem::path fileFor(std::string_view application) const;

  std::string get(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view defaultValue) const override;
  Status set(std::string_view application, std::string_view section, std::string_view key,
             std::string_view value) override;
  Status remove(std::string_view application, std::string_view section,
                std::string_view key) override;

 private:
  // The file's settings; nothing when the file is there but cannot be read,
  // so that a change never overwrites settings it could not see.
  Result<SettingsDocument> load(std::string_view application) const;
  Status store(std::string_view application, const SettingsDocument& document) const;

  std::filesystem::path m_folder;
};

}  // namespace kor::settings
