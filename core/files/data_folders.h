#pragma once
// The two folders the programs read their data files from: the folder
// shipped with the program (read-only: blanks, rail libraries, texture sets)
// and the user's data folder (what the programs write). A file in the user's
// folder comes before a shipped one of the same name, so a user can replace a
// shipped file without touching the program's folder.
//
// A name is looked up only as one safe file name: never blank, "." or "..",
// never holding '/', '\' or a control character, and not longer than a file
// system takes. So a name read from a setting or typed by the user can never
// reach outside the two folders.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kor::files {

// Longest file name most file systems take, in bytes.
inline constexpr std::size_t kMaxFileNameBytes = 255;

bool isSafeFileName(std::string_view name);

struct DataFolders {
  std::filesystem::path shipped;  // below the program folder
  std::filesystem::path user;     // below the user's data folder; searched first

  // The folder of that name below each of the two ("Rail Libraries", "Textures").
  DataFolders within(std::string_view subfolder) const;
  bool operator==(const DataFolders&) const = default;
};

struct DataFile {
  std::filesystem::path path;
  bool shipped = false;  // in the program's folder: never written or deleted
  bool operator==(const DataFile&) const = default;
};

// The regular file of that name, the user's folder first; within a folder the
// exact name before one that differs only in the letter case of ASCII
// letters. Nothing when the name is not a safe file name or neither folder
// has it.
std::optional<DataFile> findDataFile(const DataFolders& folders, std::string_view fileName);

// Every regular file of both folders whose extension (".lib", with its dot)
// matches ignoring ASCII letter case, each name once: a user file hides a
// shipped one whose name differs at most in letter case. Sorted by the name
// without the extension, letter case ignored.
std::vector<DataFile> listDataFiles(const DataFolders& folders, std::string_view extension);

}  // namespace kor::files
