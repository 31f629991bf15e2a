/*
 * Runs the commands on one open rail library and asks the user for whatever they need on the way.
 * The library in memory, with its changed flag, and the optional record of its file are the shared
 * state that decides whether to ask and where to write. Opening another library or starting a new
 * one passes through the save question first, which may lead into save. Save checks the content,
 * picks a target and writes it; a completed write clears the flag and records the file, so the
 * next save goes straight there.
 */
#include "core/rails/rail_library_workspace.h"

#include <system_error>

#include "core/files/file_error.h"
#include "core/rails/rail_library_file.h"

namespace kor::rails {
namespace {

using prompts::Button;
using prompts::MessageIcon;
using prompts::Question;

// Strips the same spaces and tabs as railLibraryFileName, so a trimmed description and the file
// name made from it agree.
std::string trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

const std::string kTitle(kRailLibraryTitle);

}  // namespace

RailLibraryWorkspace::RailLibraryWorkspace(RailLibraryFolders folders,
                                           prompts::SessionPrompts& prompts,
                                           std::string programTitle)
    : m_folders(std::move(folders)), m_prompts(prompts), m_programTitle(std::move(programTitle)) {}

std::string RailLibraryWorkspace::caption() const { return "Rail Library: " + m_library.Desc(); }

// The description is trimmed because a library saved under it gets the trimmed file name, and
// openNamed looks for that name.
std::string RailLibraryWorkspace::settingName() const {
  return m_file ? m_file->name : trimmed(m_library.Desc());
}

void RailLibraryWorkspace::report(const Error& error, MessageIcon icon) {
  m_prompts.ask(
      Question{error.title, error.message, static_cast<prompts::Buttons>(Button::Ok), icon});
}

void RailLibraryWorkspace::inform(std::string_view text, MessageIcon icon) {
  report(Error{std::string(text), kTitle}, icon);
}

// The lookup comes first, so a name without a file never raises the save question.
bool RailLibraryWorkspace::openNamed(std::string_view name) {
  const auto file = findRailLibrary(m_folders, name);
  return file && open(*file);
}

bool RailLibraryWorkspace::open(const RailLibraryFile& file) {
  if (!askToSaveChanges()) return false;
  // Read only after the save question: a yes there may write this very file, and reading earlier
  // would bring back its old content.
  auto read = readRailLibraryFile(file.path, m_programTitle);
  if (!read) {
    Error error = read.error();
    error.message += "\n'" + file.path.string() + "'";
    report(error);
    return false;
  }
  // Library and file record change together, and only once the read has succeeded; a failed read
  // returned above with both untouched.
  m_library = std::move(read->library);
  m_file = file;
  if (!read->skipped.empty()) inform(skippedRailsMessage(read->skipped), MessageIcon::Information);
  return true;
}

bool RailLibraryWorkspace::askToSaveChanges() {
  if (!m_library.changed()) return true;
  const Button answer = m_prompts.ask(Question{kTitle, std::string(kChangedQuestion),
                                               Button::Yes | Button::No, MessageIcon::Question});
  // No lets the caller go on and lose the changes. An answer that is neither Yes nor No counts as
  // a refusal, as does a save that was cancelled or failed.
  if (answer == Button::No) return true;
  return answer == Button::Yes && save();
}

void RailLibraryWorkspace::startEmpty() {
  m_library = RailLibrary{};
  m_file.reset();
}

bool RailLibraryWorkspace::newLibrary() {
  if (!askToSaveChanges()) return false;
  startEmpty();
  return true;
}

// Repeats until the text can serve as a file name, since the description later becomes one. "a/b"
// brings the error and the question again; a cancelled or blank answer ends the loop with the old
// description kept. The prompt offers the library's current description each time, not the refused
// text.
bool RailLibraryWorkspace::askDescription(std::string prompt) {
  for (;;) {
    const auto answer = m_prompts.askText(kTitle, prompt, m_library.Desc());
    if (!answer) return false;
    const std::string desc = trimmed(*answer);
    if (desc.empty()) return false;
    const auto name = railLibraryFileName(desc);
    if (name) {
      m_library.setDesc(desc);
      return true;
    }
    report(name.error(), MessageIcon::Exclamation);
  }
}

// Picks the path to write, or nothing when the user gives up. An opened user file keeps its path
// even if the description has changed since. Otherwise the description decides, and each new one
// entered goes round the loop again, so it is checked for clashes like the first.
std::optional<std::filesystem::path> RailLibraryWorkspace::chooseTarget() {
  if (m_file && !m_file->shipped) return m_file->path;
  for (;;) {
    const auto name = railLibraryFileName(m_library.Desc());
    if (!name) {
      report(name.error(), MessageIcon::Exclamation);
      if (!askDescription("Please enter a new description for this library")) return std::nullopt;
      continue;
    }
    const auto existing = findRailLibrary(m_folders, *name);
    // Saving the library that came with the program writes the user's own
    // copy of it: nothing of another library is lost, so nothing is asked.
    if (!existing || existing == m_file) return userRailLibraryPath(m_folders, *name);
    const Button answer = m_prompts.ask(
        Question{kTitle,
                 "A rail library with this description already exists, do you want to "
                 "overwrite it?",
                 Button::Yes | Button::No | Button::Cancel, MessageIcon::Exclamation});
    if (answer == Button::Yes) return userRailLibraryPath(m_folders, *name);
    // No means choosing another description; Cancel, or any other answer, abandons the save.
    if (answer != Button::No) return std::nullopt;
    if (!askDescription("Please enter a new description for this library")) return std::nullopt;
  }
}

// Expects a path in the user's folder, as chooseTarget gives, because the record made at the end
// marks the file as not shipped. A failure leaves the changed flag and the record alone, so the
// library still counts as unsaved.
bool RailLibraryWorkspace::writeTo(const std::filesystem::path& path) {
  std::error_code ec;
  // An existing folder is no error here, so this is needed only for the first save but harmless on
  // later ones.
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    Error error = files::fileErrorFromErrno(ec.value(), path.parent_path());
    error.message += "\n'" + path.string() + "'";
    report(error);
    return false;
  }
  const Status written = writeRailLibraryFile(path, m_library);
  if (!written) {
    Error error = written.error();
    error.message += "\n'" + path.string() + "'";
    report(error);
    return false;
  }
  m_library.setChanged(false);
  m_file = RailLibraryFile{path.stem().string(), path, false};
  return true;
}

bool RailLibraryWorkspace::save() {
  if (m_library.Count() == 0) {
    inform("This library does not contain any rails, you cannot save the library in this condition",
           MessageIcon::Information);
    return false;
  }
  // Asked before a target is chosen, even for a library that already has a file, so a blank
  // description is not written.
  if (trimmed(m_library.Desc()).empty() &&
      !askDescription("This library has no description, please enter a description of the rails "
                      "contained in this library.")) {
    return false;
  }
  const auto target = chooseTarget();
  return target && writeTo(*target);
}

bool RailLibraryWorkspace::deleteLibrary() {
  if (!m_file) return false;
  if (m_file->shipped) {
    inform("This rail library comes with the program and cannot be deleted.",
           MessageIcon::Exclamation);
    return false;
  }
  const Button answer =
      m_prompts.ask(Question{kTitle,
                             "You are about to delete the rail library '" + m_file->path.string() +
                                 "'. Are you sure you want to do this?",
                             Button::Yes | Button::No, MessageIcon::Exclamation});
  if (answer != Button::Yes) return false;
  std::error_code ec;
  std::filesystem::remove(m_file->path, ec);
  if (ec) {
    report(files::fileErrorFromErrno(ec.value(), m_file->path));
    return false;
  }
  // The library in memory goes with its file, without a save question. Emptying it first also
  // drops the record of the deleted path before another library is opened.
  startEmpty();
  const auto files = libraryFiles();
  if (!files.empty()) open(files.front());
  return true;
}

bool RailLibraryWorkspace::renameLibrary() {
  const auto answer = m_prompts.askText(kTitle, "Please enter a new description for this library",
                                        m_library.Desc());
  if (!answer || trimmed(*answer).empty()) return false;
  const auto name = railLibraryFileName(*answer);
  if (!name) {
    report(name.error(), MessageIcon::Exclamation);
    return false;
  }
  // The new description must be set and the file record dropped before saving: with a user file
  // still on record, chooseTarget would return the old path and overwrite it instead of making a
  // copy.
  m_library.setDesc(trimmed(*answer));
  // A copy under the new name: the old file stays as it is.
  m_file.reset();
  return save();
}

bool RailLibraryWorkspace::askReplace(const std::string& key) {
  (void)key;
  return m_prompts.ask(Question{"'" + m_library.Desc() + "' Rail Library",
                                "This description already exists in the library. Do you want "
                                "to replace it?",
                                Button::Yes | Button::No, MessageIcon::Information}) == Button::Yes;
}

// The library does the adding and calls back to askReplace when it needs a decision about an
// existing name. A cancelled prompt is reported as Blank, the library untouched.
RailChange RailLibraryWorkspace::addRail(const board::RailShape& shape) {
  const auto answer =
      m_prompts.askText("Rail Library Description", "Please enter a description of the rail.", "");
  if (!answer) return RailChange::Blank;
  const RailChange change =
      m_library.addRail(shape, *answer, [this](const std::string& key) { return askReplace(key); });
  if (change == RailChange::Full) {
    inform("This library holds as many rails as a library can.", MessageIcon::Exclamation);
  }
  return change;
}

// An empty description stands for the first rail. The empty-library check must come before that,
// as front() needs at least one rail.
bool RailLibraryWorkspace::removeRail(const std::string& description) {
  if (m_library.Count() == 0) return false;
  const std::string chosen =
      description.empty() ? m_library.rails().front().description() : description;
  const Button answer = m_prompts.ask(
      Question{"Remove Rail",
               "Are you sure you want to remove this rail from the library, the rail you have "
               "currently selected is '" +
                   chosen + "'",
               Button::Ok | Button::Cancel, MessageIcon::Question});
  return answer == Button::Ok && m_library.removeRail(chosen);
}

// The rail must exist before a new name is asked for; an empty or unknown description ends in a
// message and Missing.
RailChange RailLibraryWorkspace::renameRail(const std::string& description) {
  if (description.empty() || !m_library.GetRail(description)) {
    inform("You must select a rail, to rename", MessageIcon::Critical);
    return RailChange::Missing;
  }
  const auto answer =
      m_prompts.askText(kTitle, "Please enter a new description for this rail", description);
  if (!answer) return RailChange::Blank;
  return m_library.renameRail(description, *answer,
                              [this](const std::string& key) { return askReplace(key); });
}

bool RailLibraryWorkspace::importOldFile(const std::filesystem::path& path) {
  const auto bytes = readRailFileBytes(path);
  if (!bytes) {
    Error error = bytes.error();
    error.message += "\n'" + path.string() + "'";
    report(error);
    return false;
  }
  const auto imported = importOldRails(m_library, *bytes);
  if (!imported) {
    Error error = imported.error();
    error.message += "\n'" + path.string() + "'";
    report(error);
    return false;
  }
  if (!imported->skipped.empty()) {
    inform(skippedRailsMessage(imported->skipped), MessageIcon::Information);
  }
  // With nothing added there is nothing to write, so a file of five duplicates gives true without
  // a save. Otherwise the result is that of the save; if it is cancelled, the added rails remain
  // in the open library.
  return imported->added == 0 || save();
}

}  // namespace kor::rails
