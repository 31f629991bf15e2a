/*
 * Keeps one SettingsDocument per application name in a map and passes each call on to it.
 * Application names match exactly, while the document matches sections and keys regardless of
 * ASCII case.
 */
#include "core/settings/memory_settings_store.h"

namespace kor::settings {

std::string MemorySettingsStore::get(std::string_view application, std::string_view section,
                                     std::string_view key, std::string_view defaultValue) const {
  const auto app = m_applications.find(application);
  if (app == m_applications.end()) return std::string(defaultValue);
  return app->second.find(section, key).value_or(std::string(defaultValue));
}

Status MemorySettingsStore::set(std::string_view application, std::string_view section,
                                std::string_view key, std::string_view value) {
  // The first set for an application creates its document.
  m_applications[std::string(application)].set(section, key, value);
  return Ok{};
}

Status MemorySettingsStore::remove(std::string_view application, std::string_view section,
                                   std::string_view key) {
  const auto app = m_applications.find(application);
  // Uses find rather than operator[], so removing from an unknown application adds no entry.
  if (app != m_applications.end()) app->second.remove(section, key);
  return Ok{};
}

}  // namespace kor::settings
