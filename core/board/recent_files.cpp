/*
 * Keeps the short recent-files list free of entries with equal display text, both when a file is
 * added and when the list is read back from the settings.
 */
#include "core/board/recent_files.h"

#include <algorithm>
#include <utility>

#include "core/settings/designer_settings.h"
#include "core/settings/typed_settings.h"

namespace kor::board {

bool RecentFiles::listed(const std::string& trimmed) const {
  // Paths that differ in the shortened middle count as one: BIG.KV5 under C:\BOARDS\SURF\OLD\GUNS
  // and under C:\BOARDS\WAVE\NEW\GUNS give the same text.
  return std::any_of(m_entries.begin(), m_entries.end(),
                     [&](const FileName& entry) { return entry.TrimIt() == trimmed; });
}

bool RecentFiles::add(FileName entry) {
  if (listed(entry.TrimIt())) return false;
  m_entries.insert(m_entries.begin(), std::move(entry));
  if (count() > kMaxEntries) m_entries.pop_back();
  return true;
}

std::string RecentFiles::menuText(int n) const {
  if (n < 1 || n > count()) return {};
  return "&" + std::to_string(n) + " " + m_entries[static_cast<std::size_t>(n - 1)].TrimIt();
}

void RecentFiles::load(const settings::SettingsStore& store) {
  using namespace settings;
  m_entries.clear();
  const long stored =
      readInteger(store, kDesignerApplication, sections::kRecentFiles, keys::kNumberOfFiles, "0");
  // A stored 9 reads four entries and a stored -1 none.
  const int number = static_cast<int>(std::clamp<long>(stored, 0, kMaxEntries));
  for (int n = 1; n <= number; ++n) {
    FileName entry;
    entry.GetSettings(store, n);
    if (!listed(entry.TrimIt())) m_entries.push_back(std::move(entry));
  }
}

Status RecentFiles::save(settings::SettingsStore& store) const {
  using namespace settings;
  Status status = writeInteger(store, kDesignerApplication, sections::kRecentFiles,
                               keys::kNumberOfFiles, count());
  // The count is already written, and the loop stops at the first failure, leaving later entries
  // with their earlier settings.
  for (int n = 1; status && n <= count(); ++n) {
    status = m_entries[static_cast<std::size_t>(n - 1)].SaveSettings(store, n);
  }
  return status;
}

}  // namespace kor::board
