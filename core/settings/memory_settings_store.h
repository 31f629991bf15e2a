#pragma once
// MemorySettingsStore: settings held in memory only, for tests and for a
// program run that must leave the user's settings alone.

#include <functional>
#include <map>
#include <string>

#include "core/settings/settings_document.h"
#include "core/settings/settings_store.h"

namespace kor::settings {

class MemorySettingsStore : public SettingsStore {
 public:
  std::string get(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view defaultValue) const override;
  Status set(std::string_view application, std::string_view section, std::string_view key,
             std::string_view value) override;
  Status remove(std::string_view application, std::string_view section,
                std::string_view key) override;

 private:
  std::map<std::string, SettingsDocument, std::less<>> m_applications;
};

}  // namespace kor::settings
