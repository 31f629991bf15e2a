#pragma once
// FileName: one entry of the recent-files list, a board file's full path and
// its title (the name without the folder), with the short text the File menu
// shows and the entry's place in the settings store.

#include <string>

#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::board {

class FileName {
 public:
  FileName() = default;
  FileName(std::string fileName, std::string fileTitle);

  // The FileName property: the file's full path (UTF-8).
  const std::string& fileName() const { return m_fileName; }
  void setFileName(std::string fileName) { m_fileName = std::move(fileName); }
  // The FileTitle property: the file name without the folder.
  const std::string& fileTitle() const { return m_fileTitle; }
  void setFileTitle(std::string fileTitle) { m_fileTitle = std::move(fileTitle); }

  // True when the file is present. Asking the user to retry is the caller's.
  bool Exists() const;

  // The display text: a path of at most 30 characters whole; a longer one as
  // its start up to the second separator, an ellipsis "…", then its end from
  // the second-to-last separator, so "C:\BOARDS\SURF\OLD\GUNS\BIG.KV5" shows as
  // "C:\BOARDS\…\GUNS\BIG.KV5". A path with fewer than three separators is
  // shown whole. Both '/' and '\' count as separators.
  std::string TrimIt() const;

  // Entry n of section "Recent Files" in the designer's settings: "File " + n
  // holds the path and "Title " + n the title; a missing setting reads as
  // "NO FILE".
  void GetSettings(const settings::SettingsStore& store, int n);
  Status SaveSettings(settings::SettingsStore& store, int n) const;

  bool operator==(const FileName&) const = default;

 private:
  std::string m_fileName;
  std::string m_fileTitle;
};

// What a missing recent-file setting reads as.
inline constexpr std::string_view kNoFile = "NO FILE";

}  // namespace kor::board
