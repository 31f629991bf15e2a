#pragma once
// Where rail libraries live. Each library is one ".lib" file named after it in
// a "Rail Libraries" folder: the program's folder holds the shipped libraries
// (read-only), the user's data folder those the user writes; a user library
// of the same name comes first.
//
// A name becomes a file name trimmed, by the data folders' one safe file name
// rule (core/files/data_folders.h). The "Rail Library" setting is read by the
// same rule, so a setting can never point outside the folders.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/data_folders.h"
#include "core/result.h"

namespace kor::rails {

inline constexpr std::string_view kRailLibrariesFolder = "Rail Libraries";
inline constexpr std::string_view kRailLibraryExtension = ".lib";
inline constexpr std::string_view kDefaultRailLibrary = "surfboard rails";

// The two "Rail Libraries" folders themselves.
using RailLibraryFolders = files::DataFolders;

struct RailLibraryFile {
  std::string name;  // the file name without ".lib": what the menu shows
  std::filesystem::path path;
  bool shipped = false;  // in the program's folder: never written or deleted
  bool operator==(const RailLibraryFile&) const = default;
};

// The name as a file name without the extension, or the error that says why
// it cannot be one (titled "Rail Library").
Result<std::string> railLibraryFileName(std::string_view name);

// Every library file of both folders by name (letter case of ASCII letters
// ignored in the order), a user file hiding a shipped one of the same name.
std::vector<RailLibraryFile> listRailLibraries(const RailLibraryFolders& folders);
// The library of that name, by the file name rule; nothing when the name is
// not a safe name or no folder has it.
std::optional<RailLibraryFile> findRailLibrary(const RailLibraryFolders& folders,
                                               std::string_view name);
// Where a library of that (safe) name is written.
std::filesystem::path userRailLibraryPath(const RailLibraryFolders& folders,
                                          std::string_view fileName);

}  // namespace kor::rails
