/*
 * Keeps the list of boards for one folder and brings it up to date without reading unchanged files
 * again. A refresh lists the matching names, compares each file's stamp with the one remembered,
 * and moves unchanged entries over from the old lists; the other files go through LoadBoard. Files
 * that fail to load are remembered with their reason and stamp. Texts edited in the grid are held
 * apart, keyed by path, and take precedence over the file's own until they are cleared or their
 * board leaves the list.
 */
#include "core/manager/catalogue.h"

#include <algorithm>
#include <unordered_map>

#include "core/files/file_error.h"
#include "core/files/safe_file_writer.h"
#include "core/manager/natural_order.h"

namespace kor::manager {
namespace {

// Folds ASCII letters only and ignores the locale; other bytes, such as those of UTF-8 letters,
// must match exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool matchesOne(std::string_view name, std::string_view pattern) {
  // Greedy matching with one backtrack point for the last '*'.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for nothing; its place and the name position are kept for a retry.
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes behind it. With
      // "*.brd" and "a.b.brd", ".b" fits at first, then "." against "r" fails, and the star grows
      // until it covers "a.b".
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string_view trimmedView(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

// Tries the parts between semicolons in turn, without the spaces round them, until one matches.
// Empty parts are passed over, so an empty pattern matches no file.
bool matchesPattern(std::string_view name, std::string_view pattern) {
  while (true) {
    const std::size_t end = pattern.find(';');
    const std::string_view one = trimmedView(pattern.substr(0, end));
    if (!one.empty() && matchesOne(name, one)) return true;
    if (end == std::string_view::npos) return false;
    pattern.remove_prefix(end + 1);
  }
}

Result<std::vector<std::filesystem::path>> listFolder(const std::filesystem::path& folder,
                                                      std::string_view pattern) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return files::fileErrorFromErrno(ec.value(), folder);
  std::vector<std::filesystem::path> found;
  // A failed increment turns the iterator into the end iterator, so the loop stops either way; the
  // check of ec after it tells an error from a finished folder.
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    std::error_code typeError;
    // An entry whose type cannot be read is passed over and does not fail the whole listing.
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (matchesPattern(name, pattern)) found.push_back(it->path());
  }
  if (ec) return files::fileErrorFromErrno(ec.value(), folder);
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return naturalLess(a.filename().string(), b.filename().string());
  });
  return found;
}

Result<RefreshCount> Catalogue::refresh(const std::filesystem::path& folder,
                                        std::string_view pattern) {
  auto paths = listFolder(folder, pattern);
  if (!paths) {
    // A folder that cannot be listed leaves no rows from the previous one, but the edited texts
    // stay.
    m_boards.clear();
    m_unlisted.clear();
    m_folder = folder;
    return paths.error();
  }
  if (folder != m_folder) {
    m_boards.clear();
    m_unlisted.clear();
  }
  m_folder = folder;

  std::unordered_map<std::string, std::size_t> previous;
  previous.reserve(m_boards.size());
  // Maps each path to its index in m_boards, so m_boards must keep its order and size until the
  // loop below has ended.
  for (std::size_t i = 0; i < m_boards.size(); ++i) previous.emplace(m_boards[i].path.native(), i);

  RefreshCount count;
  count.files = paths->size();
  std::vector<BoardFile> boards;
  boards.reserve(paths->size());
  std::map<std::filesystem::path, Unreadable> unlisted;
  for (const auto& path : *paths) {
    const auto stamp = fileStampOf(path);
    // A file that went away after the listing lands in neither list, though count.files includes
    // it.
    if (!stamp) continue;
    if (const auto it = previous.find(path.native());
        it != previous.end() && m_boards[it->second].stamp == *stamp) {
      BoardFile& kept = m_boards[it->second];
      // A lock changes the permission bits, not the size or the time.
      kept.readOnly = files::isReadOnlyFile(path);
      // Leaves a moved-from entry in m_boards, which is harmless because the whole vector is
      // replaced after the loop.
      boards.push_back(std::move(kept));
      continue;
    }
    // A file that failed before is not tried again until its size or time changes; its old reason
    // is carried over.
    if (const auto it = m_unlisted.find(path);
        it != m_unlisted.end() && it->second.stamp == *stamp) {
      unlisted.emplace(path, std::move(it->second));
      continue;
    }
    ++count.read;
    auto loaded = LoadBoard(path);
    if (loaded) {
      boards.push_back(std::move(*loaded));
    } else {
      unlisted.emplace(path, Unreadable{*stamp, loaded.error().message});
    }
  }
  // Has to come before the edits are pruned, since rowOf searches m_boards and must see the new
  // list.
  m_boards = std::move(boards);
  m_unlisted = std::move(unlisted);
  // Edits of files that are gone have nothing left to be saved into.
  std::erase_if(m_edits, [this](const auto& edit) { return rowOf(edit.first) == size(); });
  return count;
}

std::vector<UnlistedFile> Catalogue::unlisted() const {
  std::vector<UnlistedFile> files;
  files.reserve(m_unlisted.size());
  for (const auto& [path, file] : m_unlisted) files.push_back({path, file.reason});
  // The map is ordered by path; the list shown follows the same natural order of names as the
  // boards.
  std::sort(files.begin(), files.end(), [](const UnlistedFile& a, const UnlistedFile& b) {
    return naturalLess(a.path.filename().string(), b.path.filename().string());
  });
  return files;
}

// Returns the number of boards when the path is not listed, so callers must compare with size()
// before using the result as a row.
std::size_t Catalogue::rowOf(const std::filesystem::path& path) const {
  const auto it = std::find_if(m_boards.begin(), m_boards.end(),
                               [&path](const BoardFile& file) { return file.path == path; });
  return static_cast<std::size_t>(it - m_boards.begin());
}

// The pointer leads into m_edits: don't keep it past clearEditedTexts or a refresh, which may
// erase the entry.
const GridTexts* Catalogue::editedTexts(const std::filesystem::path& path) const {
  const auto it = m_edits.find(path);
  return it == m_edits.end() ? nullptr : &it->second;
}

void Catalogue::setEditedTexts(const std::filesystem::path& path, GridTexts texts) {
  m_edits[path] = std::move(texts);
}

void Catalogue::clearEditedTexts(const std::filesystem::path& path) { m_edits.erase(path); }

GridTexts Catalogue::gridTexts(std::size_t row) const {
  const BoardFile& file = board(row);
  if (const GridTexts* edited = editedTexts(file.path)) return *edited;
  return {cellText(file, kColDescription, {}), cellText(file, kColComments, {})};
}

void Catalogue::updateReadOnly(std::size_t row) {
  // An out-of-range row throws here, as at() checks the index.
  BoardFile& file = m_boards.at(row);
  file.readOnly = files::isReadOnlyFile(file.path);
}

}  // namespace kor::manager
