#pragma once
// RecentFiles: the File menu's list of recently opened boards, at most four,
// most recent first, keyed by each entry's TrimIt text: a file whose text is
// already listed is not added again, and the list keeps its order.

#include <string>
#include <vector>

#include "core/board/file_name.h"
#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::board {

class RecentFiles {
 public:
  static constexpr int kMaxEntries = 4;

  const std::vector<FileName>& entries() const { return m_entries; }
  int count() const { return static_cast<int>(m_entries.size()); }
  bool empty() const { return m_entries.empty(); }

  // Adds a file at the top, dropping the oldest beyond four. False, with the
  // list unchanged, when an entry with the same TrimIt text is listed.
  bool add(FileName entry);

  // File menu entry n (1-based): "&" + n + " " + the TrimIt text; empty when
  // there is no entry n.
  std::string menuText(int n) const;

  // Reads "Number of Files" (default "0") of section "Recent Files" and the
  // entries 1 to that number, in list order. Entries whose text is already
  // listed are skipped, and at most four are read.
  void load(const settings::SettingsStore& store);
  // Writes "Number of Files" and the entries 1 to the count, in list order.
  Status save(settings::SettingsStore& store) const;

 private:
  bool listed(const std::string& trimmed) const;

  std::vector<FileName> m_entries;
};

}  // namespace kor::board
