// Mf: the loaded boards and their files: open, close, select, save, save as,
// the recent-files list, the end of the program and the emergency save.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <new>

#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/designer_texts.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/status_panels.h"
#include "core/board/board_file.h"
#include "core/board/file_error.h"
#include "core/designer/shell_rules.h"

namespace kor::designer {

using kor::qt::Icon;

namespace {

// Runs its action when the scope ends, on every way out of a command.
class OnExit {
 public:
  explicit OnExit(std::function<void()> action) : m_action(std::move(action)) {}
  ~OnExit() {
    if (m_action) m_action();
  }
  OnExit(const OnExit&) = delete;
  OnExit& operator=(const OnExit&) = delete;

 private:
  std::function<void()> m_action;
};

std::filesystem::path toPath(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

QString boardDescription(const board::BoardRecord& record) {
  return QString::fromStdString(board::getText(record.BoardName)).trimmed();
}

// Menu texts show "&" as a mnemonic mark; a file or board name keeps its own.
QString menuSafe(QString text) { return text.replace('&', "&&"); }

}  // namespace

void Mf::SetStatus(const QString& text) {
  m_status->setText("status", text.isEmpty() ? QStringLiteral("Status: Idle") : "Status: " + text);
  if (!text.isEmpty() && !m_busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
  } else if (text.isEmpty() && m_busy) {
    QApplication::restoreOverrideCursor();
    m_busy = false;
  }
}

void Mf::restoreIdle() {
  m_view->setEnabled(!m_boards.empty() && !isWindowMode(m_mode));
  SetStatus({});
}

FileChoice Mf::FileErrorChoice(const kor::Error& error) {
  const board::FileErrorKind kind = board::fileErrorKind(error);
  const auto text = QString::fromStdString(std::string(board::fileErrorMessage(kind)));
  const auto title = QString::fromStdString(std::string(board::kFileErrorTitle));
  QMessageBox::StandardButton answer = QMessageBox::Abort;
  switch (board::fileErrorButtons(kind)) {
    case board::FileErrorButtons::None:
      return FileChoice::Abort;
    case board::FileErrorButtons::Ok:
      m_prompter->message(title, text, QMessageBox::Ok, Icon::Exclamation);
      return FileChoice::Abort;
    case board::FileErrorButtons::AbortRetryIgnore:
      answer = m_prompter->message(title, text,
                                   QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
                                   Icon::Exclamation);
      break;
    case board::FileErrorButtons::RetryCancel:
      answer = m_prompter->message(title, text, QMessageBox::Retry | QMessageBox::Cancel,
                                   Icon::Exclamation);
      break;
  }
  if (answer == QMessageBox::Retry) return FileChoice::Retry;
  if (answer == QMessageBox::Ignore) return FileChoice::Ignore;
  return FileChoice::Abort;
}

// ---------------------------------------------------------------------------
// Open, select, close.

bool Mf::OpenBoard(OpenSource source, const QString& givenPath) {
  // Ten boards fill the list: nothing more can be opened.
  if (m_boards.full()) return false;
  m_view->setEnabled(false);
  OnExit idle([this] { restoreIdle(); });

  QString path;
  QString title;
  switch (source) {
    case OpenSource::Dialog: {
      const auto answer = m_prompter->openFile({texts::kLoadBoardTitle,
                                                texts::qtFileFilter(texts::kLoadBoardFilter),
                                                m_context.programFolder, "KV5", false, false});
      if (!answer || answer->path.isEmpty()) return false;
      path = answer->path;
      title = QFileInfo(path).fileName();
      break;
    }
    case OpenSource::CommandLine:
      path = givenPath.trimmed();
      title = QFileInfo(path).fileName();
      break;
    case OpenSource::Recent:
      path = givenPath;
      break;
  }
  if (path.isEmpty()) return false;

  SetStatus(texts::kStatusLoadingBoard);
  // A failed read never places a board: Retry reads again, Ignore and Abort
  // end the command with the list as it was.
  std::optional<board::BoardRecord> record;
  while (!record) {
    auto read = board::LoadBoardFile(toPath(path));
    if (read) {
      record = std::move(read).value();
      break;
    }
    if (FileErrorChoice(read.error()) != FileChoice::Retry) return false;
  }

  const bool first = m_boards.empty();
  const auto slot = m_boards.add(*record, QFileInfo(path).absoluteFilePath().toStdString());
  if (!slot) return false;
  if (first) {
    setBoardMenusVisible(true);
    EnableBoardCommands(true);
  }
  refreshBoardsMenu();
  ShowBoardInPanels();
  refreshCaption();
  const auto buttons = m_boards.current()->history.ButtonState();
  applyUndoRedo(buttons.undoEnabled, buttons.redoEnabled);
  restoreIdle();

  if (source != OpenSource::Recent) addRecentFile(QFileInfo(path).absoluteFilePath(), title);
  RedrawDesign(true);
  UpdateFileCommands();
  emit currentBoardChanged();
  return true;
}

bool Mf::openRecentFile(int n) {
  if (n < 1 || n > m_recent.count()) return false;
  // With ten boards there is no slot to open it in.
  if (m_boards.full()) return false;
  const board::FileName& entry = m_recent.entries()[static_cast<std::size_t>(n - 1)];
  const QString path = QString::fromStdString(entry.fileName());
  while (!entry.Exists()) {
    const auto answer =
        m_prompter->message(texts::kFileNotFoundTitle, texts::recentFileMoved(path),
                            QMessageBox::Retry | QMessageBox::Cancel, Icon::Exclamation);
    if (answer != QMessageBox::Retry) return false;
  }
  return OpenBoard(OpenSource::Recent, path);
}

void Mf::SelectBoard(int k) {
  if (!m_boards.SelectBoard(k)) return;
  SetStatus(texts::kStatusSwappingBoard);
  refreshBoardsMenu();
  refreshCaption();
  ShowBoardInPanels();
  RedrawDesign(true);
  SetStatus({});
  emit currentBoardChanged();
}

bool Mf::CloseBoard() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return false;
  if (slot->history.SuggestSave(slot->record)) {
    const auto answer = m_prompter->message(
        texts::kSaveChangesTitle, texts::kBoardChanged,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Icon::Question);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Yes) {
      const auto newName = m_prompter->message(texts::kSaveChangesTitle, texts::kSaveUnderNewName,
                                               QMessageBox::Yes | QMessageBox::No, Icon::Question);
      // The board stays open unless the save the user asked for succeeded.
      const bool saved = newName == QMessageBox::Yes ? SaveBoardAs() : SaveBoard();
      if (!saved) return false;
    }
  }
  SetStatus(texts::kStatusClosingBoard);
  applyUndoRedo(false, false);
  m_boards.close();
  refreshBoardsMenu();
  if (!m_boards.empty()) {
    refreshCaption();
    ShowBoardInPanels();
    m_view->setEnabled(!isWindowMode(m_mode));
    RedrawDesign(true);
  } else {
    setBoardMenusVisible(false);
    refreshCaption();
    m_view->setEnabled(false);
    EnableBoardCommands(false);
    ClearView();
    m_status->setText("QVol", {});
    m_status->setText("Length", {});
  }
  SetStatus({});
  UpdateFileCommands();
  emit currentBoardChanged();
  return true;
}

// ---------------------------------------------------------------------------
// Save and Save As.

bool Mf::isReadOnly(const QString& path) const { return board::isReadOnlyFile(toPath(path)); }

bool Mf::warnIfReadOnly(const QString& path) {
  if (!isReadOnly(path)) return false;
  m_prompter->message(texts::kWarningTitle, texts::kReadOnlyFile, QMessageBox::Ok,
                      Icon::Exclamation);
  return true;
}

Mf::WriteOutcome Mf::writeBoard(const QString& path, const board::BoardRecord& record) {
  if (!QFileInfo::exists(path)) {
    const auto answer = m_prompter->message(texts::kCreateFileTitle, texts::createFile(path),
                                            QMessageBox::Ok | QMessageBox::Cancel, Icon::Question);
    if (answer != QMessageBox::Ok) return WriteOutcome::Declined;
  }
  for (;;) {
    std::optional<kor::Error> failure;
    try {
      const kor::Status written = board::WriteBoardFile(toPath(path), record);
      if (written) return WriteOutcome::Written;
      failure = written.error();
    } catch (const std::bad_alloc& e) {
      m_prompter->message(texts::kErrorTitle, texts::memoryError(e.what(), 7), QMessageBox::Ok,
                          Icon::Critical);
      return WriteOutcome::Failed;
    } catch (const std::exception& e) {
      m_prompter->message(texts::kErrorTitle, texts::memoryError(e.what(), 51), QMessageBox::Ok,
                          Icon::Critical);
      return WriteOutcome::Failed;
    }
    // A write that did not happen never marks the board saved: Retry writes
    // again, Ignore and Abort end the save.
    if (FileErrorChoice(*failure) != FileChoice::Retry) return WriteOutcome::Failed;
  }
}

bool Mf::SaveBoard() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return false;
  OnExit idle([this] { SetStatus({}); });
  SetStatus(texts::kStatusSavingBoard);
  const QString path = QString::fromStdString(slot->path);
  if (warnIfReadOnly(path)) return false;
  if (writeBoard(path, slot->record) != WriteOutcome::Written) return false;
  slot->history.SetInitialBoard(slot->record);
  return true;
}

bool Mf::SaveBoardAs() {
  board::BoardList::Slot* slot = m_boards.current();
  if (!slot) return false;
  m_view->setEnabled(false);
  OnExit idle([this] { restoreIdle(); });

  const auto answer = m_prompter->input(texts::kDescriptionTitle, texts::kDescriptionPrompt,
                                        boardDescription(slot->record));
  const QString description = answer ? answer->trimmed().left(30) : QString();

  const auto file = m_prompter->saveFile({texts::kSaveBoardAsTitle,
                                          texts::qtFileFilter(texts::kSaveBoardAsFilter),
                                          QString::fromStdString(slot->path), "KV5", true, true});
  if (!file || file->path.isEmpty()) return false;
  const QString path = QFileInfo(file->path).absoluteFilePath();

  SetStatus(texts::kStatusSavingBoard);
  if (warnIfReadOnly(path)) return false;
  board::BoardRecord renamed = slot->record;
  board::setText(renamed.BoardName, description.toStdString());
  if (writeBoard(path, renamed) != WriteOutcome::Written) return false;
  if (file->readOnly) {
    QFile::setPermissions(
        path, QFile::permissions(path) & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                           QFileDevice::WriteGroup | QFileDevice::WriteOther));
  }
  // The slot takes the new name and description only now that they are on disk.
  slot->path = path.toStdString();
  slot->record.BoardName = renamed.BoardName;
  slot->history.SetInitialBoard(slot->record);
  refreshCaption();
  refreshBoardsMenu();
  return true;
}

// ---------------------------------------------------------------------------
// The end of the program.

bool Mf::ConfirmExit() {
  const int previous = m_boards.CurrentIndex();
  auto restore = [this, previous] {
    if (previous >= 0) m_boards.SelectBoard(previous);
  };
  for (int k = 0; k <= m_boards.LastIndex(); ++k) {
    m_boards.SelectBoard(k);
    board::BoardList::Slot* slot = m_boards.current();
    if (!slot->history.SuggestSave(slot->record)) continue;
    const auto answer = m_prompter->message(
        texts::kExitingTitle, texts::boardDescribedChanged(boardDescription(slot->record)),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Icon::Question);
    if (answer == QMessageBox::Cancel) {
      restore();
      return false;
    }
    // A failed or declined save keeps the program running with the changes.
    if (answer == QMessageBox::Yes && !SaveBoard()) {
      restore();
      return false;
    }
  }
  restore();
  const auto answer = m_prompter->message(texts::kExitingTitle, texts::kEndSession,
                                          QMessageBox::Ok | QMessageBox::Cancel, Icon::Exclamation);
  if (answer != QMessageBox::Ok) return false;
  saveToolbarLayouts();
  endProgram();
  return true;
}

void Mf::EmergencySave(const QString& error, int number) {
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  m_prompter->message(texts::kErrorTitle, texts::unanticipatedError(program, error, number),
                      QMessageBox::Ok, Icon::Critical);
  const int previous = m_boards.CurrentIndex();
  bool allSaved = true;
  for (int k = 0; k <= m_boards.LastIndex(); ++k) {
    m_boards.SelectBoard(k);
    board::BoardList::Slot* slot = m_boards.current();
    if (!slot->history.SuggestSave(slot->record)) continue;
    const auto answer = m_prompter->message(
        texts::kExitingTitle, texts::boardDescribedChanged(boardDescription(slot->record)),
        QMessageBox::Yes | QMessageBox::No, Icon::Question);
    if (answer != QMessageBox::Yes) continue;
    SetStatus(texts::kStatusSavingBoard);
    const QString path = QString::fromStdString(slot->path);
    if (!warnIfReadOnly(path) && writeBoard(path, slot->record) == WriteOutcome::Written) {
      slot->history.SetInitialBoard(slot->record);
    } else {
      allSaved = false;
    }
    SetStatus({});
  }
  if (previous >= 0) m_boards.SelectBoard(previous);
  // Ending now would lose a board the user wanted kept; the program stays
  // open so it can be saved elsewhere.
  if (allSaved) endProgram();
}

void Mf::endProgram() {
  m_ending = true;
  m_timer->stop();
  m_context.endProgram();
}

// ---------------------------------------------------------------------------
// Menus that follow the board list.

void Mf::addRecentFile(const QString& path, const QString& title) {
  m_recent.add(board::FileName(path.toStdString(), title.toStdString()));
  m_recent.save(*m_context.store);
  refreshRecentMenu();
}

void Mf::refreshRecentMenu() {
  const auto& entries = m_recent.entries();
  for (int n = 1; n <= 4; ++n) {
    QAction* entry = m_recentActions[static_cast<std::size_t>(n - 1)];
    const bool present = n <= static_cast<int>(entries.size());
    entry->setVisible(present);
    if (present) {
      const auto& file = entries[static_cast<std::size_t>(n - 1)];
      entry->setText(QString("&%1 ").arg(n) + menuSafe(QString::fromStdString(file.TrimIt())));
      entry->setToolTip(QString::fromStdString(file.fileName()));
    }
  }
  m_recentSeparator->setVisible(!entries.empty());
}

void Mf::refreshBoardsMenu() {
  QMenu* boards = m_menus.value("Boards");
  for (QAction* entry : m_boardEntries) {
    boards->removeAction(entry);
    entry->deleteLater();
  }
  m_boardEntries.clear();
  for (int k = 0; k <= m_boards.LastIndex(); ++k) {
    auto* entry = new QAction(menuSafe(QString::fromStdString(m_boards.boardsMenuText(k))), this);
    entry->setObjectName(QString("Board%1").arg(k + 1));
    entry->setCheckable(true);
    entry->setChecked(k == m_boards.CurrentIndex());
    connect(entry, &QAction::triggered, this, [this, k] { SelectBoard(k); });
    boards->addAction(entry);
    m_boardEntries << entry;
  }
}

void Mf::refreshCaption() { setWindowTitle(QString::fromStdString(m_boards.captionText())); }

void Mf::setBoardMenusVisible(bool visible) {
  for (const char* key : {"Boards", "Options", "Change", "Scales", "Templates", "Window"}) {
    m_menus.value(key)->menuAction()->setVisible(visible);
  }
}

}  // namespace kor::designer
