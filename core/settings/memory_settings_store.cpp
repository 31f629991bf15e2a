#include "core/settings/memory_settings_store.h"

#include <algorithm>

namespace kor::settings {
namespace {

std::string foldCase(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return folded;
}

}  // namespace

std::string MemorySettingsStore::get(std::string_view application, std::string_view section,
                                     std::string_view key, std::string_view defaultValue) const {
  const auto app = m_applications.find(foldCase(application));
  if (app == m_applications.end()) return std::string(defaultValue);
  return app->second.find(section, key).value_or(std::string(defaultValue));
}

Status MemorySettingsStore::set(std::string_view application, std::string_view section,
                                std::string_view key, std::string_view value) {
  m_applications[foldCase(application)].set(section, key, value);
  return Ok{};
}

Status MemorySettingsStore::remove(std::string_view application, std::string_view section,
                                   std::string_view key) {
  const auto app = m_applications.find(foldCase(application));
  if (app != m_applications.end()) app->second.remove(section, key);
  return Ok{};
}

}  // namespace kor::settings
