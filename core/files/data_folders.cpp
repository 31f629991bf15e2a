/*
 * Finds and lists data files kept in two folders, the user's and the shipped one, where a user's
 * file hides a shipped file of the same name. Names are compared without regard to ASCII case,
 * whatever the file system does. Both the search for one name and the listing scan folders through
 * addFolder, which passes over what it cannot read, so a missing folder just adds no files.
 */
#include "core/files/data_folders.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace kor::files {
namespace {

// Bytes outside A to Z stay as they are, so accented letters still differ by case.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
  return out;
}

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The error code overload makes a missing or unreadable path false instead of throwing.
  return std::filesystem::is_regular_file(path, ec);
}

// The regular files of one folder that `keep` accepts by file name.
template <class Keep>
void addFolder(std::vector<DataFile>& files, const std::filesystem::path& folder, bool shipped,
               Keep keep) {
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return;
  // A failure to open or advance sets ec and ends the loop, keeping the files found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    if (!keep(path.filename().string())) continue;
    // A separate error code, so that one entry whose type cannot be read is skipped without ending
    // the loop through ec.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    files.push_back({path, shipped});
  }
}

}  // namespace

bool isSafeFileName(std::string_view name) {
  // findDataFile appends the name to a folder, so a separator or ".." could lead out of it. The
  // cast matters where char is signed: bytes from 0x80 up would be negative and count as control
  // characters.
  const bool unsafeCharacter = std::any_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  return !name.empty() && name != "." && name != ".." && !unsafeCharacter &&
         name.size() <= kMaxFileNameBytes;
}

DataFolders DataFolders::within(std::string_view subfolder) const {
  const auto below = [subfolder](const std::filesystem::path& folder) {
    // An empty folder stays empty; joined with the subfolder it would become a path relative to
    // the current directory.
    return folder.empty() ? folder : folder / subfolder;
  };
  return {below(shipped), below(user)};
}

std::optional<DataFile> findDataFile(const DataFolders& folders, std::string_view fileName) {
  if (!isSafeFileName(fileName)) return std::nullopt;
  const std::string wanted = lowered(fileName);
  // The user's folder is searched completely first, so its "Wave.dat" wins over a shipped
  // "wave.dat" even when "wave.dat" is asked for.
  for (const auto& [folder, shipped] : {std::pair{folders.user, false}, {folders.shipped, true}}) {
    if (folder.empty()) continue;
    const std::filesystem::path exact = folder / fileName;
    if (isRegularFile(exact)) return DataFile{exact, shipped};
    std::vector<DataFile> sameName;
    addFolder(sameName, folder, shipped,
              [&wanted](const std::string& name) { return lowered(name) == wanted; });
    // Directory order is unspecified, so which of several names differing only in case comes first
    // is not fixed.
    if (!sameName.empty()) return sameName.front();
  }
  return std::nullopt;
}

std::vector<DataFile> listDataFiles(const DataFolders& folders, std::string_view extension) {
  const std::string wanted = lowered(extension);
  std::vector<DataFile> found;
  // path::extension keeps the dot, so the extension has to be given as ".dat", not "dat".
  const auto hasExtension = [&wanted](const std::string& name) {
    return lowered(std::filesystem::path(name).extension().string()) == wanted;
  };
  // The user's files must be added first, because the loop below keeps the first file of each
  // name.
  addFolder(found, folders.user, false, hasExtension);
  addFolder(found, folders.shipped, true, hasExtension);
  std::vector<DataFile> files;
  for (const DataFile& file : found) {
    const std::string name = lowered(file.path.filename().string());
    const bool known = std::any_of(files.begin(), files.end(), [&name](const DataFile& f) {
      return lowered(f.path.filename().string()) == name;
    });
    if (!known) files.push_back(file);
  }
  // By the name without the extension (what a list shows), then by the rest.
  std::sort(files.begin(), files.end(), [](const DataFile& a, const DataFile& b) {
    // Comparing whole names would put "a b.dat" before "a.dat", since a space sorts before a dot;
    // comparing stems puts "a" first.
    const auto key = [](const DataFile& f) {
      return std::pair{lowered(f.path.stem().string()), lowered(f.path.extension().string())};
    };
    return key(a) < key(b);
  });
  return files;
}

}  // namespace kor::files
