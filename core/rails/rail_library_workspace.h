#pragma once
// RailLibraryWorkspace: the rail library a window has open, the file it came
// from, and the library commands with their questions and messages. The
// rail designer's buttons and menu entries call these; the questions go
// through SessionPrompts, so the whole flow runs in tests without a screen.
//
// Rules it keeps:
// - Save writes the file that was opened; a library that came with the
//   program, or a new one, is written to the user's folder under its
//   description, and a file already there is overwritten only after asking.
// - A library that fails to read is reported and the open library stays, so
//   a damaged file is never saved over without a question.
// - Opening another library, New and closing ask before changes are lost.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "core/prompts/session_prompts.h"
#include "core/rails/rail_library.h"
#include "core/rails/rail_library_folder.h"

namespace kor::rails {

class RailLibraryWorkspace {
 public:
  RailLibraryWorkspace(RailLibraryFolders folders, prompts::SessionPrompts& prompts,
                       std::string programTitle);

  const RailLibrary& library() const { return m_library; }
  // The file the library was read from or last saved to; nothing for a new one.
  const std::optional<RailLibraryFile>& file() const { return m_file; }
  const RailLibraryFolders& folders() const { return m_folders; }
  std::vector<RailLibraryFile> libraryFiles() const { return listRailLibraries(m_folders); }
  // "Rail Library: " and the description.
  std::string caption() const;
  // What the "Rail Library" setting keeps to reopen it: the file's name, or
  // the description of a library never saved.
  std::string settingName() const;

  // Opens the library of that name (the setting's value) when there is one;
  // false, with nothing asked, when there is none.
  bool openNamed(std::string_view name);
  // Asks to save a changed library first (cancelled or failed: false and
  // nothing changes); then reads the file. A file that cannot be read is
  // reported and the open library stays.
  bool open(const RailLibraryFile& file);
  // If the library has changed: asks whether to save it and saves on yes.
  // False when a wanted save did not happen.
  bool askToSaveChanges();
  // Starts an empty library, after the save question.
  bool newLibrary();
  bool save();
  // Asks, then deletes the opened file and opens the first library left, or
  // starts an empty one when none is.
  bool deleteLibrary();
  // Asks for a new description, then saves a copy of the library under it.
  bool renameLibrary();

  // The rail commands. Add and Rename ask for the name (a blank answer does
  // nothing) and whether to replace a rail of that name.
  RailChange addRail(const board::RailShape& shape);
  bool removeRail(const std::string& description);
  RailChange renameRail(const std::string& description);
  // Appends the rails of an older rail file, reports any left out, and saves.
  bool importOldFile(const std::filesystem::path& path);

  // Titles and texts of the library's boxes.
  static constexpr std::string_view kChangedQuestion =
      "The rail library has changed, do you want to save the changes";

 private:
  void report(const Error& error, prompts::MessageIcon icon = prompts::MessageIcon::Critical);
  void inform(std::string_view text, prompts::MessageIcon icon);
  bool askReplace(const std::string& key);
  bool askDescription(std::string prompt);
  std::optional<std::filesystem::path> chooseTarget();
  bool writeTo(const std::filesystem::path& path);
  void startEmpty();

  RailLibraryFolders m_folders;
  prompts::SessionPrompts& m_prompts;
  std::string m_programTitle;
  RailLibrary m_library;
  std::optional<RailLibraryFile> m_file;
};

}  // namespace kor::rails
