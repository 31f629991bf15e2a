/*
 * Searches sections and their entries in order with sameName. set adds a section or key only when
 * no match exists, so names stay unique and the first match is the only one.
 */
#include "core/settings/settings_document.h"

#include <algorithm>

#include "core/settings/settings_store.h"

namespace kor::settings {

std::optional<std::string> SettingsDocument::find(std::string_view section,
                                                  std::string_view key) const {
  for (const Section& s : m_sections) {
    if (!sameName(s.name, section)) continue;
    for (const auto& [k, v] : s.entries) {
      if (sameName(k, key)) return v;
    }
  }
  return std::nullopt;
}

void SettingsDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  auto s = std::find_if(m_sections.begin(), m_sections.end(),
                        [&](const Section& each) { return sameName(each.name, section); });
  if (s == m_sections.end()) {
    m_sections.push_back(Section{std::string(section), {}});
    // push_back may move the sections and invalidate s, so it is taken again.
    s = std::prev(m_sections.end());
  }
  for (auto& [k, v] : s->entries) {
    if (sameName(k, key)) {
      // Only the value changes; the key keeps its place and first spelling.
      v = value;
      return;
    }
  }
  s->entries.emplace_back(std::string(key), std::string(value));
}

void SettingsDocument::remove(std::string_view section, std::string_view key) {
  for (auto s = m_sections.begin(); s != m_sections.end(); ++s) {
    if (!sameName(s->name, section)) continue;
    std::erase_if(s->entries, [&](const auto& entry) { return sameName(entry.first, key); });
    // Erasing invalidates s, so the loop must end here.
    if (s->entries.empty()) m_sections.erase(s);
    return;
  }
}

}  // namespace kor::settings
