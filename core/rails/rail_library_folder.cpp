/*
 * Turns library names into file names and finds the matching files in the user's and the shipped
 * folder. railLibraryFileName is the gate: findRailLibrary passes a name through it before
 * looking, while userRailLibraryPath checks nothing and needs a name that has already passed. The
 * folders are scanned again on each call and nothing is cached, so a listing shows the disk as it
 * is at that moment.
 */
#include "core/rails/rail_library_folder.h"

#include <algorithm>

#include "core/rails/rail_library_file.h"

namespace kor::rails {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
  return out;
}

// Longest file name most file systems take, less room for ".lib" and the
// writer's temporary suffix.
constexpr std::size_t kMaxNameBytes = 200;

// Keeps the first file found under a name, compared without ASCII letter case, so the order of the
// calls decides which folder wins. A missing or unreadable folder adds nothing and reports no
// error.
void addFolder(std::vector<RailLibraryFile>& files, const std::filesystem::path& folder,
               bool shipped) {
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    if (lowered(path.extension().string()) != kRailLibraryExtension) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = path.stem().string();
    const bool known = std::any_of(files.begin(), files.end(), [&](const RailLibraryFile& f) {
      return lowered(f.name) == lowered(name);
    });
    if (!known) files.push_back({name, path, shipped});
  }
}

}  // namespace

Result<std::string> railLibraryFileName(std::string_view name) {
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  // The cast matters where char is signed: a byte such as 0xE9 would be negative there, fall below
  // 0x20 and get an accented name refused.
  const bool unsafeCharacter = std::any_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  if (name.empty() || name == "." || name == ".." || unsafeCharacter ||
      name.size() > kMaxNameBytes) {
    return Error{
        "The description of a rail library becomes its file name: it cannot be blank, "
        "'.' or '..', hold '/' or '\\', or be longer than " +
            std::to_string(kMaxNameBytes) + " characters.",
        std::string(kRailLibraryTitle)};
  }
  return std::string(name);
}

std::vector<RailLibraryFile> listRailLibraries(const RailLibraryFolders& folders) {
  std::vector<RailLibraryFile> files;
  // The user's folder must go first: with "Fish.lib" there, a shipped "fish.lib" is then left out.
  addFolder(files, folders.user, false);
  addFolder(files, folders.shipped, true);
  std::sort(files.begin(), files.end(), [](const RailLibraryFile& a, const RailLibraryFile& b) {
    return lowered(a.name) < lowered(b.name);
  });
  return files;
}

std::optional<RailLibraryFile> findRailLibrary(const RailLibraryFolders& folders,
                                               std::string_view name) {
  const auto fileName = railLibraryFileName(name);
  if (!fileName) return std::nullopt;
  for (const RailLibraryFile& file : listRailLibraries(folders)) {
    if (lowered(file.name) == lowered(*fileName)) return file;
  }
  return std::nullopt;
}

std::filesystem::path userRailLibraryPath(const RailLibraryFolders& folders,
                                          std::string_view fileName) {
  // Appended as text, since replace_extension would turn "rails 2.5" into "rails 2.lib".
  return folders.user / (std::string(fileName) + std::string(kRailLibraryExtension));
}

}  // namespace kor::rails
