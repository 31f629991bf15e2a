/*
 * Finds, lists and names the library files in two folders through the shared data-folder
 * functions. Names from outside go through one check that trims and vets them before the extension
 * is added, and both lookup and listing turn what they find into the same small record.
 */
#include "core/rails/rail_library_folder.h"

#include <algorithm>

#include "core/rails/rail_library_file.h"

namespace kor::rails {
namespace {

// Longest library name: what most file systems take, less room for ".lib" and
// the safe writer's temporary suffix.
constexpr std::size_t kMaxNameBytes = 200;

// The stem drops only the last extension, so "a.b.lib" is listed as "a.b".
RailLibraryFile libraryFile(const files::DataFile& file) {
  return {file.path.stem().string(), file.path, file.shipped};
}

}  // namespace

// Trimming comes before the check, so the limit counts the bytes left: 200 pass, 201 are refused.
Result<std::string> railLibraryFileName(std::string_view name) {
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  if (!files::isSafeFileName(name) || name.size() > kMaxNameBytes) {
    return Error{
        "The description of a rail library becomes its file name: it cannot be blank, "
        "'.' or '..', hold '/' or '\\', or be longer than " +
            std::to_string(kMaxNameBytes) + " characters.",
        std::string(kRailLibraryTitle)};
  }
  return std::string(name);
}

std::vector<RailLibraryFile> listRailLibraries(const RailLibraryFolders& folders) {
  std::vector<RailLibraryFile> libraries;
  for (const files::DataFile& file : files::listDataFiles(folders, kRailLibraryExtension)) {
    libraries.push_back(libraryFile(file));
  }
  return libraries;
}

std::optional<RailLibraryFile> findRailLibrary(const RailLibraryFolders& folders,
                                               std::string_view name) {
  const auto fileName = railLibraryFileName(name);
  if (!fileName) return std::nullopt;
  const auto file = files::findDataFile(folders, *fileName + std::string(kRailLibraryExtension));
  if (!file) return std::nullopt;
  return libraryFile(*file);
}

// Joins the name as given, without checking it, so pass only a result of railLibraryFileName.
std::filesystem::path userRailLibraryPath(const RailLibraryFolders& folders,
                                          std::string_view fileName) {
  return folders.user / (std::string(fileName) + std::string(kRailLibraryExtension));
}

}  // namespace kor::rails
