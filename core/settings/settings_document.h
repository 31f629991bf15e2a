#pragma once
// SettingsDocument: the settings of one application, sections of keys in the
// order they were first written. Lookups use sameName, so a key written as
// "Email" is found as "email" and keeps its first spelling.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kor::settings {

class SettingsDocument {
 public:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // key, value
    bool operator==(const Section&) const = default;
  };

  std::optional<std::string> find(std::string_view section, std::string_view key) const;
  void set(std::string_view section, std::string_view key, std::string_view value);
  // Removes the key; a section left without keys goes too.
  void remove(std::string_view section, std::string_view key);

  const std::vector<Section>& sections() const { return m_sections; }
  bool operator==(const SettingsDocument&) const = default;

 private:
  std::vector<Section> m_sections;
};

}  // namespace kor::settings
