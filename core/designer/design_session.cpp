/*
 * Carries out the designer's commands on the open boards and tells the window what to redraw. Each
 * command works on the current slot of the board list and returns a Shown: whether it did its
 * work, and the refresh bits the window has to act on. Records and panel boxes are separate:
 * beginRecalculation reads the boxes in m_values into the record, and showBoardInPanels fills them
 * again from it, so a command that changes a record must also bring the boxes up to date.
 * beginRecalculation comes before endRecalculation, which takes the undo point. Dialogs, status
 * texts and board files go through the objects in m_setup.
 */
#include "core/designer/design_session.h"

#include <cmath>
#include <exception>
#include <functional>
#include <new>
#include <utility>

#include "core/board/file_error.h"
#include "core/board/file_name.h"
#include "core/designer/board_figures.h"
#include "core/designer/measure_board.h"
#include "core/designer/panel_display.h"
#include "core/designer/read_panels_into_board.h"
#include "core/designer/save_folder.h"
#include "core/designer/scan_rocker_lift.h"
#include "core/designer/session_texts.h"
#include "core/designer/show_board_in_panels.h"
#include "core/designer/view_fit.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/shape_cache.h"
#include "core/units/length_parse.h"

namespace kor::designer {

namespace fs = std::filesystem;

namespace {

// Runs its action when the scope ends, on every way out of a command.
template <typename Action>
class OnExit {
 public:
  explicit OnExit(Action action) : m_action(std::move(action)) {}
  // Destructors don't let exceptions out, so an action that throws ends the program.
  ~OnExit() { m_action(); }
  // A copy would run the action a second time.
  OnExit(const OnExit&) = delete;
  OnExit& operator=(const OnExit&) = delete;

 private:
  Action m_action;
};

// Lets a single button pass where a set is expected; sets of several are built with the |
// operator.
constexpr Buttons buttons(Button b) { return static_cast<Buttons>(b); }

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  // Blank text ends here, so the search for the last character below cannot fail.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\f\v");
  return std::string(text.substr(first, last - first + 1));
}

// The first `count` characters of UTF-8 text.
std::string leftCharacters(const std::string& text, std::size_t count) {
  // Each turn takes one byte and then the continuation bytes after it (bit pattern 10xxxxxx), so
  // the cut never splits a character. For "aé" with a count of 2, end goes from 0 to 1 and then to
  // 3, because é takes two bytes.
  std::size_t end = 0;
  for (std::size_t n = 0; end < text.size() && n < count; ++n) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

// An absolute path with "." and ".." taken out, as the Boards menu and the
// recent files keep it.
std::string absolutePath(const std::string& path) {
  std::error_code error;
  // The overload with an error code does not throw when the path cannot be made absolute; the
  // given path is then used. The clean-up of dots below works on the text alone, so the file need
  // not exist and links are not followed.
  fs::path absolute = fs::absolute(fs::path(path), error);
  if (error) absolute = fs::path(path);
  return absolute.lexically_normal().string();
}

}  // namespace

// The setup must bring prompts and files, which are used without a test. The store may be null;
// the recent files are then neither loaded nor saved.
DesignSession::DesignSession(SessionSetup setup) : m_setup(std::move(setup)) {}

// Null when no board is open, which the handle methods below test before they use it.
board::BoardRecord* DesignSession::currentBoard() {
  board::BoardList::Slot* slot = m_boards.current();
  return slot ? &slot->record : nullptr;
}

PanelOptions DesignSession::panelOptions() const {
  PanelOptions o;
  o.units = m_display.units;
  // The setters further down narrow both display numbers to 0 or 1 before these casts see them.
  o.midDisplay = static_cast<units::MidPointDisplay>(m_display.midDisplay);
  o.entryDisplay = static_cast<units::EntryPointDisplay>(m_display.entryDisplay);
  o.designMode = modeNumber(m_mode);
  return o;
}

CommandStates DesignSession::commandStates() const {
  CommandStates states;
  const board::BoardList::Slot* slot = m_boards.current();
  // LastIndex counts from zero, so one more is the number of open boards.
  states.file = fileCommandState(m_boards.LastIndex() + 1, modeNumber(m_mode));
  states.boardMenus = !m_boards.empty();
  states.boardCommands = !m_boards.empty();
  states.designing = !isWindowMode(m_mode);
  states.undo = m_undoRedo.undoEnabled;
  states.redo = m_undoRedo.redoEnabled;
  states.resetFlexi = flexiEditing();
  for (int s = 0; s < kSegmentCount; ++s) {
    states.segments[static_cast<std::size_t>(s)] =
        slot && segmentButtonEnabled(s, modeNumber(m_mode), slot->record);
  }
  return states;
}

void DesignSession::loadRecentFiles() {
  if (m_setup.store) m_recent.load(*m_setup.store);
}

void DesignSession::status(std::string_view text) { m_setup.prompts->status(text); }

Button DesignSession::say(std::string_view title, std::string_view text, Buttons choices,
                          MessageIcon icon) {
  return m_setup.prompts->ask({std::string(title), std::string(text), choices, icon});
}

void DesignSession::showErrors(const std::vector<Error>& errors, MessageIcon icon) {
  // One box per error, in the order given; an empty list shows nothing.
  for (const Error& error : errors) say(error.title, error.message, buttons(Button::Ok), icon);
}

std::string DesignSession::boardDescription(const board::BoardRecord& record) const {
  return trimmed(board::getText(record.BoardName));
}

// Reduces every answer to Retry, Ignore or Abort. The caller does the retrying; this only asks.
FileChoice DesignSession::fileErrorChoice(const Error& error) {
  const board::FileErrorKind kind = board::fileErrorKind(error);
  // The box text of the kind, with the reason when the error gives one.
  const std::string_view text = error.message;
  Button answer = Button::Abort;
  switch (board::fileErrorButtons(kind)) {
    case board::FileErrorButtons::None:
      // This kind has no box: the command ends without a message.
      return FileChoice::Abort;
    case board::FileErrorButtons::Ok:
      say(board::kFileErrorTitle, text, buttons(Button::Ok), MessageIcon::Exclamation);
      return FileChoice::Abort;
    case board::FileErrorButtons::AbortRetryIgnore:
      answer = say(board::kFileErrorTitle, text, Button::Abort | Button::Retry | Button::Ignore,
                   MessageIcon::Exclamation);
      break;
    case board::FileErrorButtons::RetryCancel:
      answer = say(board::kFileErrorTitle, text, Button::Retry | Button::Cancel,
                   MessageIcon::Exclamation);
      break;
  }
  // Cancel has no choice of its own and ends up as Abort at the bottom, as does any other answer.
  if (answer == Button::Retry) return FileChoice::Retry;
  if (answer == Button::Ignore) return FileChoice::Ignore;
  return FileChoice::Abort;
}

// ---------------------------------------------------------------------------
// Open, select, close.

Shown DesignSession::open(OpenSource source, const std::string& givenPath) {
  // Ten boards fill the list: nothing more can be opened.
  if (m_boards.full()) return {};
  // Clears the status line on every return below, including those after a failed read.
  OnExit idle([this] { status({}); });

  std::string path;
  std::string title;
  switch (source) {
    case OpenSource::Dialog: {
      const auto answer = m_setup.prompts->askOpenFile(
          {std::string(texts::kLoadBoardTitle), std::string(texts::kLoadBoardFilter),
           m_setup.programFolder, "KV5", false, false});
      if (!answer || answer->path.empty()) return {};
      path = answer->path;
      title = fs::path(path).filename().string();
      break;
    }
    case OpenSource::CommandLine:
      path = trimmed(givenPath);
      title = fs::path(path).filename().string();
      break;
    // The path is used as it was stored. No title is needed, because an entry opened from the list
    // is not added to it again.
    case OpenSource::Recent:
      path = givenPath;
      break;
  }
  // Catches a command-line argument that was empty or only blanks.
  if (path.empty()) return {};

  status(texts::kStatusLoadingBoard);
  // A failed read never places a board: Retry reads again, Ignore and Abort
  // end the command with the list as it was.
  std::optional<board::BoardRecord> record;
  // This is the path the slot will keep. Reading goes on using the path as given, and an import
  // replaces this one below.
  std::string boardPath = absolutePath(path);
  std::string fitReport;
  if (isBrdFile(path)) {
    // Another program's board: fitted as ours and saved, when the user saves
    // it, as a board file of its own beside the .brd file.
    auto imported = m_setup.files->importBrd(path);
    if (!imported) {
      say(imported.error().title, imported.error().message, buttons(Button::Ok),
          MessageIcon::Exclamation);
      return {};
    }
    // With the record filled here, the reading loop below is skipped, so an import has no Retry.
    record = imported->record;
    fitReport = imported->report.text();
    boardPath = importedBoardPath(boardPath, [this](const fs::path& p) {
                  return m_setup.files->exists(p);
                }).string();
  }
  // Ends with a record or with a return: only Retry goes round again, which lets the user put the
  // file right while the box is open.
  while (!record) {
    auto read = m_setup.files->load(path);
    if (read) {
      record = std::move(read).value();
      break;
    }
    if (fileErrorChoice(read.error()) != FileChoice::Retry) return {};
  }

  // For an import this is the .brd file that was read, not boardPath, so the recent files point to
  // the file the user opened.
  const std::string absolute = absolutePath(path);
  // From here on current() must be the board just added: its history and its record are what the
  // next lines show.
  if (!m_boards.add(*record, boardPath)) return {};
  m_importReport = fitReport;
  // Each board has its own history, so the undo and redo buttons are taken over again whenever
  // another board becomes current.
  m_undoRedo = m_boards.current()->history.ButtonState();
  showBoardInPanels();
  unsigned refresh = kRefreshPanels | kRefreshCaption | kRefreshBoardsMenu | kRefreshCommands |
                     kRefreshView | kRefreshFigures | kRefreshOtherBoard;
  if (source != OpenSource::Recent) {
    m_recent.add(board::FileName(absolute, title));
    // The result is dropped on purpose: the board is open even if the list could not be stored.
    if (m_setup.store) (void)m_recent.save(*m_setup.store);
    refresh |= kRefreshRecentMenu;
  }
  return {true, refresh};
}

Shown DesignSession::openRecent(int n) {
  // Entries are numbered from 1, while the list counts from 0: entry 1 is index 0.
  if (n < 1 || n > m_recent.count()) return {};
  // With ten boards there is no slot to open it in.
  if (m_boards.full()) return {};
  const board::FileName entry = m_recent.entries()[static_cast<std::size_t>(n - 1)];
  // Each Retry looks at the disk again, so a file put back in the meantime opens. Any other answer
  // leaves the entry in the list.
  while (!entry.Exists()) {
    const Button answer = say(texts::kFileNotFoundTitle, texts::recentFileMoved(entry.fileName()),
                              Button::Retry | Button::Cancel, MessageIcon::Exclamation);
    if (answer != Button::Retry) return {};
  }
  return open(OpenSource::Recent, entry.fileName());
}

Shown DesignSession::selectBoard(int k) {
  // A refused index returns before the buttons or the boxes are touched.
  if (!m_boards.SelectBoard(k)) return {};
  m_undoRedo = m_boards.current()->history.ButtonState();
  status(texts::kStatusSwappingBoard);
  showBoardInPanels();
  status({});
  return {true, kRefreshBoardsMenu | kRefreshCaption | kRefreshPanels | kRefreshView |
                    kRefreshCommands | kRefreshFigures | kRefreshOtherBoard};
}

Shown DesignSession::close() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  // The history decides whether there is something to save; an unchanged board closes without a
  // question.
  if (slot->history.SuggestSave(slot->record)) {
    const Button answer = say(texts::kSaveChangesTitle, texts::kBoardChanged,
                              Button::Yes | Button::No | Button::Cancel, MessageIcon::Question);
    if (answer == Button::Cancel) return {};
    if (answer == Button::Yes) {
      const Button newName = say(texts::kSaveChangesTitle, texts::kSaveUnderNewName,
                                 Button::Yes | Button::No, MessageIcon::Question);
      // The board stays open unless the save the user asked for succeeded.
      const Shown saved = newName == Button::Yes ? saveAs() : save();
      // Covers a failed write as well as a cancelled dialog in saveAs. The caller gets done as
      // false and the board is still in the list.
      if (!saved.done) return {false, saved.refresh};
    }
  }
  status(texts::kStatusClosingBoard);
  m_undoRedo = {};
  m_boards.close();
  unsigned refresh = kRefreshCaption | kRefreshBoardsMenu | kRefreshCommands | kRefreshOtherBoard;
  if (!m_boards.empty()) {
    // Must come after the close, since it shows whichever board is current now.
    showBoardInPanels();
    refresh |= kRefreshPanels | kRefreshView | kRefreshFigures;
  } else {
    // Nothing is left to show: the boxes, the view and the figures empty.
    m_values = {};
    // -1 means that no segment is selected.
    m_selectedSegment = -1;
    refresh |= kRefreshCleared;
  }
  status({});
  return {true, refresh};
}

// ---------------------------------------------------------------------------
// Save and Save As.

bool DesignSession::warnIfReadOnly(const fs::path& path) {
  // True means the user has been told and the caller must stop. Both save paths ask before they
  // write anything.
  if (!m_setup.files->isReadOnly(path)) return false;
  say(texts::kWarningTitle, texts::kReadOnlyFile, buttons(Button::Ok), MessageIcon::Exclamation);
  return true;
}

// Only Written counts as saved; a declined new file and a failed write are both treated as unsaved
// by the callers. askCreate is false when the user has just named the file.
DesignSession::Write DesignSession::writeBoard(const fs::path& path,
                                               const board::BoardRecord& record, bool askCreate) {
  if (askCreate && !m_setup.files->exists(path)) {
    const Button answer = say(texts::kCreateFileTitle, texts::createFile(path.string()),
                              Button::Ok | Button::Cancel, MessageIcon::Question);
    if (answer != Button::Ok) return Write::Declined;
  }
  // Runs until the write succeeds or the user gives up. The question is asked after the try block,
  // so the handlers cover the write alone.
  for (;;) {
    std::optional<Error> failure;
    try {
      const Status written = m_setup.files->write(path, record);
      if (written) return Write::Written;
      failure = written.error();
    } catch (const std::bad_alloc& e) {
      // This handler has to come before the one for std::exception, which is the base class and
      // would otherwise take this case too. Exceptions end the save at once; only a failure
      // returned by write can be retried.
      say(texts::kErrorTitle, texts::memoryError(e.what(), 7), buttons(Button::Ok),
          MessageIcon::Critical);
      return Write::Failed;
    } catch (const std::exception& e) {
      say(texts::kErrorTitle, texts::memoryError(e.what(), 51), buttons(Button::Ok),
          MessageIcon::Critical);
      return Write::Failed;
    }
    // A write that did not happen never marks the board saved: Retry writes
    // again, Ignore and Abort end the save.
    if (fileErrorChoice(*failure) != FileChoice::Retry) return Write::Failed;
  }
}

bool DesignSession::saveSlot(board::BoardList::Slot& slot) {
  if (warnIfReadOnly(slot.path)) return false;
  if (writeBoard(slot.path, slot.record) != Write::Written) return false;
  // Reached only after a successful write. Were it set earlier, a board whose write failed would
  // count as unchanged and be closed without a question.
  slot.history.SetInitialBoard(slot.record);
  return true;
}

Shown DesignSession::save() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  // A blank shipped with the program stays as shipped: its changes go under
  // a new name.
  if (isShippedBoard(slot->path, m_setup.programFolder)) return saveAs();
  // Set up after the branch to saveAs, which clears the status line itself.
  OnExit idle([this] { status({}); });
  status(texts::kStatusSavingBoard);
  // Neither the name nor the content changes, so nothing is redrawn. The done flag is what close
  // and exit rely on to know whether they may go on.
  return {saveSlot(*slot), 0};
}

Shown DesignSession::saveAs() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  OnExit idle([this] { status({}); });

  const auto answer = m_setup.prompts->askText(std::string(texts::kDescriptionTitle),
                                               std::string(texts::kDescriptionPrompt),
                                               boardDescription(slot->record));
  // Trimmed before it is cut, so that outer blanks don't use up the thirty characters.
  const std::string description = answer ? leftCharacters(trimmed(*answer), 30) : std::string();

  const auto file = m_setup.prompts->askSaveFile(
      {std::string(texts::kSaveBoardAsTitle), std::string(texts::kSaveBoardAsFilter),
       offeredSavePath(slot->path, m_setup.programFolder, m_setup.documentsFolder).string(), "KV5",
       true, true});
  // Leaving the file dialog ends the command with the slot untouched, whatever description was
  // typed.
  if (!file || file->path.empty()) return {};
  const std::string path = absolutePath(file->path);

  status(texts::kStatusSavingBoard);
  if (warnIfReadOnly(path)) return {};
  // A copy, so that the open board keeps its old description if the write fails.
  board::BoardRecord renamed = slot->record;
  board::setText(renamed.BoardName, description);
  // The name was just chosen in the save dialog: a new file is what was asked for.
  if (writeBoard(path, renamed, false) != Write::Written) return {};
  // Has to follow the write, which a read-only file would refuse. If the attribute cannot be set,
  // the board is still saved, so the result is ignored.
  if (file->readOnly) (void)m_setup.files->setReadOnly(path, true);
  // The slot takes the new name and description only now that they are on disk.
  slot->path = path;
  // Only this field differs between the copy and the record, so copying it makes the slot equal to
  // the file before the history takes it as the saved state.
  slot->record.BoardName = renamed.BoardName;
  slot->history.SetInitialBoard(slot->record);
  m_recent.add(board::FileName(path, fs::path(path).filename().string()));
  if (m_setup.store) (void)m_recent.save(*m_setup.store);
  return {true, kRefreshCaption | kRefreshBoardsMenu | kRefreshRecentMenu};
}

// ---------------------------------------------------------------------------
// The end of the program.

bool DesignSession::visitChangedBoards(const std::function<bool(board::BoardList::Slot&)>& visit) {
  // Each changed board is made current for its visit, because save and saveAs act on the current
  // board. The earlier choice is put back at the end, also when a visit stops the loop, so a
  // cancelled exit leaves the user where they were. A visit must not open or close boards, since
  // the loop runs by index. With no board open the loop does not run and the result is true.
  const int previous = m_boards.CurrentIndex();
  bool completed = true;
  for (int k = 0; k <= m_boards.LastIndex() && completed; ++k) {
    m_boards.SelectBoard(k);
    board::BoardList::Slot* slot = m_boards.current();
    if (slot->history.SuggestSave(slot->record)) completed = visit(*slot);
  }
  if (previous >= 0) m_boards.SelectBoard(previous);
  return completed;
}

Shown DesignSession::exit() {
  // save() needs no slot passed to it here: the visited board is the current one at that moment.
  // Answering No goes on to the next board.
  const bool asked = visitChangedBoards([this](board::BoardList::Slot& slot) {
    const Button answer =
        say(texts::kExitingTitle, texts::boardDescribedChanged(boardDescription(slot.record)),
            Button::Yes | Button::No | Button::Cancel, MessageIcon::Question);
    if (answer == Button::Cancel) return false;
    // A failed or declined save keeps the program running with the changes.
    return answer != Button::Yes || save().done;
  });
  if (!asked) return {};
  // Asked even when no board had changed. Cancelling keeps the program open, and boards saved on
  // the way stay saved.
  const Button answer = say(texts::kExitingTitle, texts::kEndSession, Button::Ok | Button::Cancel,
                            MessageIcon::Exclamation);
  if (answer != Button::Ok) return {};
  return {true, kRefreshEnd};
}

Shown DesignSession::emergencySave(const std::string& error, int number) {
  say(texts::kErrorTitle, texts::unanticipatedError(m_setup.programName, error, number),
      buttons(Button::Ok), MessageIcon::Critical);
  bool allSaved = true;
  // Unlike exit, there is no Cancel and each visit returns true, so a failed save does not keep
  // the remaining boards from being offered. A board answered with No does not count as unsaved.
  visitChangedBoards([this, &allSaved](board::BoardList::Slot& slot) {
    const Button answer =
        say(texts::kExitingTitle, texts::boardDescribedChanged(boardDescription(slot.record)),
            Button::Yes | Button::No, MessageIcon::Question);
    if (answer != Button::Yes) return true;
    status(texts::kStatusSavingBoard);
    if (!saveSlot(slot)) allSaved = false;
    status({});
    return true;
  });
  // Ending now would lose a board the user wanted kept; the program stays
  // open so it can be saved elsewhere.
  return {allSaved, allSaved ? static_cast<unsigned>(kRefreshEnd) : 0u};
}

// ---------------------------------------------------------------------------
// The recalculation and the history.

void DesignSession::showBoardInPanels() {
  // Replaces all of m_values, including typed text that has not been read yet; callers that need
  // the text must read it first.
  const board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return;
  m_values = ShowBoardInPanels(slot->record, panelOptions());
}

// False only when no board is open. In the window modes it returns true without reading the
// panels, because they are not what the user is working in there.
bool DesignSession::beginRecalculation() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) {
    say(texts::kWarningTitle, texts::kLoadBoardFirst, buttons(Button::Ok), MessageIcon::Critical);
    return false;
  }
  if (!isPlanDrawingMode(m_mode) && !isFoilDrawingMode(m_mode)) return true;
  // Works on the record and its history directly. Boxes that cannot be read are reported in
  // readErrors and do not end the recalculation by themselves.
  const RecalculationResult result =
      ReadPanelsIntoCurrentBoard(m_values, slot->record, slot->history, panelOptions());
  showErrors(result.readErrors, MessageIcon::Exclamation);
  // A failure does not end the method either: the boxes are filled again from the record, which is
  // then calculated and shown as it stands.
  if (result.failure) {
    showErrors({*result.failure}, MessageIcon::Critical);
    if (result.undo) m_undoRedo = *result.undo;
    showBoardInPanels();
  }
  // These fields are set before the end of the recalculation, so the record that endRecalculation
  // hands to the history already carries them.
  board::BoardRecord& record = slot->record;
  record.CalcMarker = 3;
  board::setDesignerName(record, m_setup.userName);
  showCalculatedBoard(record);
  return true;
}

void DesignSession::showCalculatedBoard(board::BoardRecord& record) {
  // The engine writes the curves' own angles at the untyped stations into the
  // board; every box then shows the board as calculated, in the session's
  // units, so no typed text or length the recalculation moved stays behind.
  (void)shapelib::compiledShape(record);
  m_values = ShowBoardInPanels(record, panelOptions());
}

void DesignSession::endRecalculation(bool updateButtons) {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return;
  // What the engine had to repair to draw the board goes to the status bar.
  const std::vector<std::string> warnings = shapelib::BoardShape(slot->record).warningMessages();
  if (!warnings.empty()) {
    std::string text;
    // The separator goes in front of every warning but the first: "a" and "b" give "a; b".
    for (const std::string& w : warnings) text += (text.empty() ? "" : "; ") + w;
    status(text);
  }
  // Decides more than the look of the buttons: without it no undo point is taken, because the call
  // below is what adds the board to the history.
  if (!updateButtons) return;
  m_undoRedo = slot->history.AddinIfChanged(slot->record);
}

Shown DesignSession::undo() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  // The history writes the earlier state into the record it is given and returns the new button
  // state. The boxes hold texts of their own, so they are filled again afterwards; redo works the
  // same way.
  m_undoRedo = slot->history.UnDo(slot->record);
  showBoardInPanels();
  return {true, kRefreshPanels | kRefreshView | kRefreshCommands | kRefreshFigures |
                    kRefreshBoardContent};
}

Shown DesignSession::redo() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  m_undoRedo = slot->history.Redo(slot->record);
  showBoardInPanels();
  return {true, kRefreshPanels | kRefreshView | kRefreshCommands | kRefreshFigures |
                    kRefreshBoardContent};
}

// ---------------------------------------------------------------------------
// Modes and the flexi segments.

Shown DesignSession::setDesignMode(DesignMode mode, bool pressed, bool fromButton) {
  if (!pressed) {
    // Releasing the pressed mode button leaves the plan shape as the mode
    // without redrawing.
    m_mode = DesignMode::PlanShape;
    m_modeBeforeWindow = m_mode;
    return {true, kRefreshCommands};
  }
  // A window mode entered from another keeps the drawing mode of the first.
  if (!isWindowMode(mode)) {
    m_modeBeforeWindow = mode;
  } else if (!isWindowMode(m_mode)) {
    // From the foil shape to the 3D viewer this stores the foil shape. Going on from there to the
    // shape analysis, both tests fail and the foil shape stays stored.
    m_modeBeforeWindow = m_mode;
  }
  // Set before the plan length is recalculated, since filling the panels reads the mode through
  // panelOptions.
  m_mode = mode;
  board::BoardList::Slot* slot = m_boards.current();
  // Compares the new mode with m_previousMode, which therefore may be updated only after this
  // test.
  if (slot && recalculatesPlanLength(modeNumber(mode), modeNumber(m_previousMode),
                                     board::isSet(slot->record.ScaleMode3D), fromButton)) {
    recalculatePlanLength();
  }
  m_previousMode = mode;
  unsigned refresh = kRefreshCommands;
  // A window mode has no design view to redraw, and without a board there is nothing to draw in
  // it.
  if (!isWindowMode(mode) && slot) refresh |= kRefreshView;
  return {true, refresh};
}

DesignMode DesignSession::modeAfterDesignerCloses() const {
  return m_boards.current() ? modeAfterDesigner(m_mode) : DesignMode::PlanShape;
}

// m_selectedSegment holds twice the segment's number, or -1 for none. The result names the old and
// the new value to redraw, with -1 for an empty place: with segment 3 selected, pressing 5 gives
// {6, 10}, and releasing 5 then gives {10, -1}.
std::array<int, 2> DesignSession::selectSegment(int segment, bool pressed) {
  std::array<int, 2> redrawn = {-1, -1};
  if (pressed) {
    if (m_selectedSegment != 2 * segment) redrawn = {m_selectedSegment, 2 * segment};
    m_selectedSegment = 2 * segment;
  } else if (m_selectedSegment == 2 * segment) {
    redrawn[0] = m_selectedSegment;
    m_selectedSegment = -1;
  }
  return redrawn;
}

Shown DesignSession::resetFlexiCurve() {
  board::BoardList::Slot* slot = m_boards.current();
  // The test for -1 is needed: -1 / 2 is 0 in C++, which would reset the first segment.
  if (!slot || m_selectedSegment < 0) return {};
  if (!resetFlexiSegment(slot->record, m_selectedSegment / 2)) return {};
  return {true, kRefreshView | kRefreshBoardContent};
}

// ---------------------------------------------------------------------------
// Display options.

Shown DesignSession::setUnits(units::DisplayUnits units) {
  // Any value other than metric is taken as imperial.
  if (units != units::DisplayUnits::Metric) units = units::DisplayUnits::Imperial;
  if (units != m_display.units) {
    if (const board::BoardList::Slot* slot = m_boards.current()) {
      // The conversion has to run before m_display.units changes, because panelOptions must still
      // give the units the boxes are written in. The two display setters below keep the same
      // order.
      showErrors(convertPanelUnits(m_values, slot->record, panelOptions(), units),
                 MessageIcon::Exclamation);
    }
  }
  m_display.units = units;
  // The boxes were converted in place, typed texts with them: shown, not
  // read from the board again.
  return {true, kRefreshPanelBoxes | kRefreshFigures | kRefreshCommands};
}

Shown DesignSession::setMidPointDisplay(int display) {
  // Any number but 0 becomes 1 here, whereas the entry display below turns any number but 1 into
  // 0: a 2 gives 1 here and 0 there.
  display = display == 0 ? 0 : 1;
  if (display != m_display.midDisplay) {
    if (const board::BoardList::Slot* slot = m_boards.current()) {
      // The namespace is needed, since the member function of the same name hides the free one.
      showErrors(designer::setMidPointDisplay(m_values, slot->record, panelOptions(),
                                              static_cast<units::MidPointDisplay>(display)),
                 MessageIcon::Exclamation);
    }
  }
  m_display.midDisplay = display;
  return {true, kRefreshPanelBoxes | kRefreshCommands};
}

Shown DesignSession::setEntryPointDisplay(int display) {
  display = display == 1 ? 1 : 0;
  if (display != m_display.entryDisplay) {
    if (const board::BoardList::Slot* slot = m_boards.current()) {
      designer::setEntryPointDisplay(m_values, slot->record, panelOptions(),
                                     static_cast<units::EntryPointDisplay>(display));
    }
  }
  m_display.entryDisplay = display;
  return {true, kRefreshPanelBoxes | kRefreshCommands};
}

// Needs a current board and does not test for one; both callers do so first.
void DesignSession::recalculatePlanLength() {
  board::BoardRecord& record = m_boards.current()->record;
  status(texts::kStatusRockerLength);
  // Without a length the plan keeps the one it has, and the boxes are still filled again.
  if (const auto length = rockerLineLength(record)) {
    setPlanLength(record, static_cast<board::Single>(*length), panelOptions().midDisplay);
  }
  status({});
  showBoardInPanels();
}

Shown DesignSession::toggleScaleMode() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  board::BoardRecord& record = slot->record;
  // Switching the mode off takes the plan length from the rocker line again; switching it on takes
  // the foil position of the bow.
  if (board::isSet(record.ScaleMode3D)) {
    record.ScaleMode3D = board::kFalse;
    recalculatePlanLength();
  } else {
    record.ScaleMode3D = board::kTrue;
    setPlanLength(record, record.FoilPosition[board::kFoilBow], panelOptions().midDisplay);
  }
  showBoardInPanels();
  return {true, kRefreshPanels | kRefreshFigures | kRefreshBoardContent};
}

Shown DesignSession::chooseAutoScale() {
  m_display.scaleEntry = kAutoScaleEntry;
  // The user's length is left as it was; only the switch goes off.
  m_display.userScaleOn = false;
  return {true, kRefreshCommands};
}

Shown DesignSession::chooseUserScale(int feet) {
  m_display.scaleEntry = feet;
  m_display.userScaleOn = true;
  m_display.userScaleLength = userScaleLength(feet);
  return {true, kRefreshCommands};
}

Shown DesignSession::enterOwnScale() {
  // Until a length is accepted the previous choice stands.
  const auto answer = m_setup.prompts->askText(std::string(texts::kUserScaleTitle),
                                               std::string(texts::kUserScalePrompt), {});
  if (!answer) return {false, kRefreshCommands};
  // Read as a short length, in the units the user typed, whatever the display shows.
  const auto length = units::ParseLength(*answer, units::ParseContext::Short);
  if (!length) {
    say(length.error().title, length.error().message, buttons(Button::Ok),
        MessageIcon::Exclamation);
    return {false, kRefreshCommands};
  }
  // Written as a negated comparison so that a value that is not a number is refused as well; a
  // test for <= 0 would let it through.
  if (!(*length > 0)) return {false, kRefreshCommands};
  m_display.scaleEntry = kOwnScaleEntry;
  m_display.userScaleOn = true;
  m_display.userScaleLength = *length;
  return {true, kRefreshCommands};
}

// ---------------------------------------------------------------------------
// Station drags.

void DesignSession::dragStation(const PickedPoint& point, double x, double height,
                                const DragModifiers& keys) {
  // The first move of a drag opens the edit and marks it as a station drag; later moves find it
  // open. While an edit of another kind is open, moves are ignored so that the two don't mix.
  if (!m_edit) {
    if (!beginEdit()) return;
    m_edit->stationDrag = true;
  } else if (!m_edit->stationDrag) {
    return;
  }
  // Moves the point in the edit's working board, which showEdit then puts on show.
  dragPoint(m_edit->working, point, x, height, keys);
  (void)showEdit();
}

Shown DesignSession::endStationDrag() {
  // The drag's edit ends here: the release's check takes its undo point.
  if (m_edit && m_edit->stationDrag) {
    (void)showEdit();
    // Closing the edit here lets the next move of a station open a new one.
    m_edit.reset();
  }
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  const RecalculationResult result =
      endPointDrag(m_values, slot->record, slot->history, panelOptions());
  showErrors(result.readErrors, MessageIcon::Exclamation);
  if (result.failure) showErrors({*result.failure}, MessageIcon::Critical);
  if (result.undo) m_undoRedo = *result.undo;
  // Runs after a failure too, and the refresh bits are returned either way, so the boxes and the
  // view show what the record holds now.
  showBoardInPanels();
  return {result.ok(), kRefreshPanels | kRefreshView | kRefreshCommands | kRefreshBoardContent};
}

// ---------------------------------------------------------------------------
// Flexi handle drags.

std::optional<FlexiDraws> DesignSession::pressFlexiHandle(double px, double py) {
  const board::BoardRecord* record = currentBoard();
  // Empty when there is no board or the flexi curves cannot be edited; the press then starts no
  // drag.
  if (!record || !flexiEditing()) return std::nullopt;
  // The scale, the mode and the selected segment are handed over at the press. The move and the
  // release pass only the record and the pointer position.
  return m_flexi.press(*record, m_selectedSegment, px, py, m_scale, modeNumber(m_mode),
                       m_display.antialiasing);
}

FlexiDraws DesignSession::moveFlexiHandle(double px, double py) {
  board::BoardRecord* record = currentBoard();
  if (!record) return {};
  return m_flexi.move(*record, px, py);
}

Shown DesignSession::releaseFlexiHandle(double px, double py) {
  board::BoardRecord* record = currentBoard();
  // A release that m_flexi does not accept asks for no redraw.
  if (!record || !m_flexi.release(*record, px, py)) return {};
  return {true, kRefreshView | kRefreshCommands | kRefreshBoardContent};
}

// ---------------------------------------------------------------------------
// The view's zoom and fit.

bool DesignSession::drawsBoard() const {
  // False in the 3D viewer and the shape analysis, where zoom and fit therefore do nothing.
  return m_boards.current() && (isPlanDrawingMode(m_mode) || isFoilDrawingMode(m_mode));
}

Shown DesignSession::zoomView(LogicalPoint anchor, LogicalPoint release, double viewWidth,
                              double viewHeight, double pixelAspect) {
  if (!drawsBoard()) return {};
  const auto zoomed = zoomToRectangle(m_scale, anchor, release, viewWidth, viewHeight, pixelAspect);
  if (!zoomed) return {};  // too small to be a zoom
  m_scale = *zoomed;
  // No refresh bit is set; the caller learns from done that the scale has changed.
  return {true, 0};
}

Shown DesignSession::fitView() {
  if (!drawsBoard()) return {};
  // Only the lock is taken off; the numbers in m_scale are not worked out here.
  m_scale.scaleLocked = false;
  return {true, kRefreshView};
}

// ---------------------------------------------------------------------------
// Measure and Scan.

Shown DesignSession::measure() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  // The same units serve the proposed text, the reading of the answer and the report.
  const units::DisplayUnits units = m_display.units;
  const MeasurePrompt prompt = measurePrompt(units);
  const auto answer = m_setup.prompts->askText(prompt.title, prompt.prompt, prompt.proposed);
  // An empty answer counts as Cancel.
  if (!answer || answer->empty()) return {};
  const MeasureOutcome outcome =
      MeasureBoard(*answer, slot->record, slot->path, units, shapeLibraryProbe(slot->record));
  if (outcome.parseError) showErrors({*outcome.parseError}, MessageIcon::Exclamation);
  if (outcome.warning) showErrors({*outcome.warning}, MessageIcon::Critical);
  // A parse error or a warning does not end the command by itself; a missing report does.
  if (!outcome.report) return {};
  say(kDimensionScanTitle, *outcome.report, buttons(Button::Ok), MessageIcon::Information);
  return {true, 0};
}

Shown DesignSession::scanRockerLift(const RockerScan& scan) {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  const auto answer = m_setup.prompts->askText(
      std::string(kDimensionScanTitle), std::string(kScanPrompt), std::string(kScanProposed));
  if (!answer) return {};
  const ScanLift lift = readScanLift(*answer);
  if (lift.parseError) showErrors({*lift.parseError}, MessageIcon::Exclamation);
  // Without a lift there is nothing to look for, so the direction is not asked.
  if (!lift.lift) return {};
  const Button direction = say(kDimensionScanTitle, kScanQuestion,
                               Button::Yes | Button::No | Button::Cancel, MessageIcon::Question);
  // Only a clear Yes or No goes on; Yes scans forward.
  if (direction != Button::Yes && direction != Button::No) return {};
  const board::Integer forward = direction == Button::Yes ? board::kTrue : board::kFalse;
  // The caller supplies the scan. What it returns is reported together with the lift that was
  // asked for.
  const float reached = scan(slot->record, *lift.lift, forward);
  say(kDimensionScanTitle, scanReport(*lift.lift, reached, m_display.units), buttons(Button::Ok),
      MessageIcon::Information);
  return {true, 0};
}

// ---------------------------------------------------------------------------
// The curve options.

Shown DesignSession::applyPlanOptions(const PlanOptions& options) {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  // Changes the record's options without recalculating; the namespace picks the free function over
  // this member.
  designer::applyPlanOptions(options, slot->record);
  return curveOptionsApplied(slot->record);
}

Shown DesignSession::applyFoilOptions(const FoilOptions& options) {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  designer::applyFoilOptions(options, slot->record);
  return curveOptionsApplied(slot->record);
}

Shown DesignSession::curveOptionsApplied(const board::BoardRecord& record) {
  // Both windows end here. The boxes are enabled or disabled in m_values and not filled again, so
  // text the user has typed but not yet applied survives.
  enablePlanOptionBoxes(m_values, record);
  enableFoilOptionBoxes(m_values, record);
  return {true, kRefreshPanelBoxes | kRefreshBoardContent};
}

// ---------------------------------------------------------------------------
// The datum lines.

Shown DesignSession::setDatumPositions(const DatumPositions& datums) {
  // An exact comparison is enough, because readDatumPositions keeps the exact value of a box whose
  // text was not changed.
  if (datums == m_display.datums) return {true, 0};
  m_display.datums = datums;
  // The view is redrawn only if the lines are switched on and the mode draws a board; the new
  // positions are kept in either case.
  return {true, m_display.datumLines && drawsBoard() ? kRefreshView : 0u};
}

// ---------------------------------------------------------------------------
// Edits of a board's own fields by a window.

BoardTarget DesignSession::currentTarget() const {
  const board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return {};
  // The path goes with the index because the same index may stand for another board later.
  return {m_boards.CurrentIndex(), slot->path};
}

const board::BoardRecord* DesignSession::targetBoard(const BoardTarget& target) const {
  // Looked up anew on each call, so a window can keep the target instead of a pointer into the
  // list. Null means that the board is no longer found.
  const int index = targetSlot(target);
  return index < 0 ? nullptr : &m_boards.slot(index).record;
}

int DesignSession::targetSlot(const BoardTarget& target) const {
  if (target.slot < 0) return -1;
  // The remembered slot is tried first and accepted only if its path still matches.
  if (target.slot <= m_boards.LastIndex() && m_boards.slot(target.slot).path == target.path) {
    return target.slot;
  }
  // Looks for a board that has changed its place: a target for slot 2 whose board now stands in
  // slot 1 gives 1. A board that was closed, or saved under a new path since the target was taken,
  // is not found and gives -1.
  for (int k = 0; k <= m_boards.LastIndex(); ++k) {
    if (m_boards.slot(k).path == target.path) return k;
  }
  return -1;
}

}  // namespace kor::designer
