/*
 * Turns a board path into a short menu text and moves a path and title pair in and out of the
 * settings store. GetSettings and SaveSettings build their keys with the same two helpers, so what
 * one writes the other finds. TrimIt and Exists read only the path and change nothing.
 */
#include "core/board/file_name.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/settings/designer_settings.h"

namespace kor::board {
namespace {

constexpr std::size_t kWholePathLimit = 30;  // characters shown without shortening

// Characters, not bytes: a UTF-8 continuation byte does not start one.
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    // The top two bits of a continuation byte are 10. The two bytes C3 A9 of "é" therefore add
    // one, from C3 alone.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

std::string fileKey(int n) {
  return std::string(settings::keys::kRecentFilePrefix) + std::to_string(n);
}
std::string titleKey(int n) {
  return std::string(settings::keys::kRecentTitlePrefix) + std::to_string(n);
}

}  // namespace

FileName::FileName(std::string fileName, std::string fileTitle)
    : m_fileName(std::move(fileName)), m_fileTitle(std::move(fileTitle)) {}

bool FileName::Exists() const {
  std::error_code ec;
  // With the error_code overload a missing or unreadable path gives false instead of an exception.
  // A folder gives false too.
  return std::filesystem::is_regular_file(std::filesystem::path(m_fileName), ec);
}

std::string FileName::TrimIt() const {
  if (characterCount(m_fileName) <= kWholePathLimit) return m_fileName;
  std::vector<std::size_t> separators;
  for (std::size_t i = 0; i < m_fileName.size(); ++i) {
    if (isSeparator(m_fileName[i])) separators.push_back(i);
  }
  if (separators.size() < 3) return m_fileName;
  // For "C:\BOARDS\SURF\OLD\GUNS\BIG.KV5", 31 characters, the separators are at 2, 9, 14, 18 and
  // 23, so startEnd is 10 and tailStart 18. Cutting by byte index at a separator cannot split a
  // UTF-8 character.
  const std::size_t startEnd = separators[1] + 1;                   // through the second
  const std::size_t tailStart = separators[separators.size() - 2];  // from the second-to-last
  // An ellipsis, not "..": "/home/../guns" would read as a real path, and
  // another one than the file's.
  return m_fileName.substr(0, startEnd) + "\xE2\x80\xA6" + m_fileName.substr(tailStart);
}

void FileName::GetSettings(const settings::SettingsStore& store, int n) {
  using namespace settings;
  m_fileName = store.get(kDesignerApplication, sections::kRecentFiles, fileKey(n), kNoFile);
  m_fileTitle = store.get(kDesignerApplication, sections::kRecentFiles, titleKey(n), kNoFile);
}

Status FileName::SaveSettings(settings::SettingsStore& store, int n) const {
  using namespace settings;
  Status status = store.set(kDesignerApplication, sections::kRecentFiles, fileKey(n), m_fileName);
  // The title is written only once the path has been stored, and the first failure is what the
  // caller gets.
  if (!status) return status;
  return store.set(kDesignerApplication, sections::kRecentFiles, titleKey(n), m_fileTitle);
}

}  // namespace kor::board
