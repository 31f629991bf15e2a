// Mf: the session's board commands (open, close, select, save, save as, the
// end of the program and the emergency save) and the menus that show the
// board list and the recent files.

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/main_window.h"

#include "apps/designer/shell/designer_texts.h"
#include "apps/designer/shell/status_panels.h"
#include "core/designer/session_texts.h"
#include "core/designer/shell_rules.h"

namespace kor::designer {

namespace {

// Menu texts show "&" as a mnemonic mark; a file or board name keeps its own.
QString menuSafe(QString text) { return text.replace('&', "&&"); }

}  // namespace

void Mf::SetStatus(const QString& text) {
  if (!text.isEmpty()) {
    m_status->setText("status", "Status: " + text);
  } else {
    m_status->setText("status",
                      m_statusNote.isEmpty() ? QStringLiteral("Status: Idle") : m_statusNote);
  }
  if (!text.isEmpty() && !m_busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
  } else if (text.isEmpty() && m_busy) {
    QApplication::restoreOverrideCursor();
    m_busy = false;
  }
}

void Mf::showStatusNote(const QString& note) {
  // The note stands in for "Status: Idle" for a while, so the steps of the
  // work it came from do not wipe it at once.
  m_statusNote = note;
  if (!m_busy) m_status->setText("status", note);
  QTimer::singleShot(kStatusNoteMs, this, [this, note] {
    if (m_statusNote != note) return;
    m_statusNote.clear();
    if (!m_busy) m_status->setText("status", QStringLiteral("Status: Idle"));
  });
}

// The view takes input only with a board loaded and outside the window modes. The commands that
// disable the view before asking the session rely on this to enable it again.
void Mf::restoreIdle() {
  m_view->setEnabled(!boards().empty() && !isWindowMode(designMode()));
  SetStatus({});
}

FileChoice Mf::FileErrorChoice(const kor::Error& error) {
  return m_session->fileErrorChoice(error);
}

bool Mf::refresh(const Shown& shown) {
  if (shown.has(kRefreshBoardsMenu)) refreshBoardsMenu();
  if (shown.has(kRefreshCaption)) refreshCaption();
  if (shown.has(kRefreshRecentMenu)) refreshRecentMenu();
  if (shown.has(kRefreshCleared)) clearBoardDisplay();
  if (shown.has(kRefreshPanels)) ShowBoardInPanels();
  if (shown.has(kRefreshPanelBoxes) && boards().current()) {
    m_parameterPanels->showValues();
    updateSegmentButtons();
  }
  if (shown.has(kRefreshCommands)) applyCommandStates();
  restoreIdle();
  if (shown.has(kRefreshView)) {
    RedrawDesign(true);
  } else if (shown.has(kRefreshFigures)) {
    updateStatusFigures();
  }
  // The windows beside the view (3D view, charts, watch) follow last, from
  // the board as now shown.
  if (shown.has(kRefreshOtherBoard)) emit currentBoardChanged();
  if (shown.has(kRefreshBoardContent)) emit boardContentChanged();
  return shown.done;
}

void Mf::clearBoardDisplay() {
  ClearView();
  m_parameterPanels->clear();
  for (const char* key : {"QVol", "Length", "3D2D", "FromTail", "Wide"}) m_status->setText(key, {});
}

// ---------------------------------------------------------------------------
// Open, select, close.

bool Mf::OpenBoard(OpenSource source, const QString& path) {
  if (boards().full()) return false;
  m_view->setEnabled(false);
  const bool opened = refresh(m_session->open(source, path.toStdString()));
  showImportReport();
  return opened;
}

void Mf::showImportReport() {
  const std::string report = m_session->takeImportReport();
  if (report.empty()) return;
  // Once the events queued now have run: the board is drawn and a start-up
  // window opened from the command line is gone.
  QTimer::singleShot(0, this, [this, text = QString::fromStdString(report)] {
    m_prompter->message(texts::qtText(texts::kBrdImportTitle), text, QMessageBox::Ok,
                        kor::qt::Icon::Information);
  });
}

bool Mf::openRecentFile(int n) {
  const Shown shown = m_session->openRecent(n);
  if (!shown.done) return false;
  refresh(shown);
  showImportReport();
  return true;
}

// The receiver is the connection's context object: Qt drops the connection when it is destroyed,
// so the callback may use it without disconnecting first.
void Mf::whenBoardChanges(QObject* receiver, std::function<void()> callback) {
  connect(this, &Mf::currentBoardChanged, receiver, std::move(callback));
}

void Mf::whenBoardEdited(QObject* receiver, std::function<void()> callback) {
  connect(this, &Mf::boardContentChanged, receiver, std::move(callback));
}

void Mf::whenRedrawn(QObject* receiver, std::function<void()> callback) {
  connect(this, &Mf::designRedrawn, receiver, std::move(callback));
}

void Mf::whenUnitsChange(QObject* receiver, std::function<void()> callback) {
  connect(this, &Mf::displayUnitsChanged, receiver, std::move(callback));
}

void Mf::SelectBoard(int k) { refresh(m_session->selectBoard(k)); }

bool Mf::CloseBoard() { return refresh(m_session->close()); }

// ---------------------------------------------------------------------------
// Save and Save As.

bool Mf::SaveBoard() { return refresh(m_session->save()); }

bool Mf::SaveBoardAs() {
  if (!boards().current()) return false;
  m_view->setEnabled(false);
  return refresh(m_session->saveAs());
}

// ---------------------------------------------------------------------------
// The end of the program.

bool Mf::ConfirmExit() {
  if (!m_session->exit().has(kRefreshEnd)) return false;
  // The layouts are written only once the session has agreed to end, and before endProgram hands
  // control to the context.
  saveToolbarLayouts();
  endProgram();
  return true;
}

void Mf::EmergencySave(const QString& error, int number) {
  if (m_session->emergencySave(error.toStdString(), number).has(kRefreshEnd)) endProgram();
}

void Mf::endProgram() {
  // Set before the context's function runs, so that whatever it triggers in this window already
  // finds the flag.
  m_ending = true;
  m_timer->stop();
  m_context.endProgram();
}

// ---------------------------------------------------------------------------
// Menus that follow the board list.

void Mf::refreshRecentMenu() {
  const auto& entries = recentFiles().entries();
  for (int n = 1; n <= 4; ++n) {
    QAction* entry = m_recentActions[static_cast<std::size_t>(n - 1)];
    // The four actions are permanent and only hidden: with three files, entries 1 to 3 show and
    // entry 4 disappears.
    const bool present = n <= static_cast<int>(entries.size());
    entry->setVisible(present);
    if (present) {
      const auto& file = entries[static_cast<std::size_t>(n - 1)];
      // The digit becomes the mnemonic. The name is appended after arg() has run, so a percent
      // sign in it is not taken for a placeholder.
      entry->setText(QString("&%1 ").arg(n) + menuSafe(QString::fromStdString(file.TrimIt())));
      entry->setToolTip(QString::fromStdString(file.fileName()));
    }
  }
  m_recentSeparator->setVisible(!entries.empty());
}

void Mf::refreshBoardsMenu() {
  QMenu* menu = m_menus.value("Boards");
  for (QAction* entry : m_boardEntries) {
    menu->removeAction(entry);
    // deleteLater, because this rebuild can run inside the triggered signal of one of these
    // entries, through SelectBoard and refresh. Deleting it at once would destroy the sender
    // during its own signal.
    entry->deleteLater();
  }
  m_boardEntries.clear();
  for (int k = 0; k <= boards().LastIndex(); ++k) {
    auto* entry = new QAction(menuSafe(QString::fromStdString(boards().boardsMenuText(k))), this);
    entry->setObjectName(QString("Board%1").arg(k + 1));
    entry->setCheckable(true);
    entry->setChecked(k == boards().CurrentIndex());
    // The entry keeps its index by value, so the menu has to be rebuilt whenever boards are added,
    // removed or reordered. The setChecked above does not emit triggered and so selects nothing.
    connect(entry, &QAction::triggered, this, [this, k] { SelectBoard(k); });
    menu->addAction(entry);
    m_boardEntries << entry;
  }
}

void Mf::refreshCaption() { setWindowTitle(QString::fromStdString(boards().captionText())); }

void Mf::setBoardMenusVisible(bool visible) {
  for (const char* key : {"Boards", "Options", "Change", "Scales", "Templates", "Window"}) {
    m_menus.value(key)->menuAction()->setVisible(visible);
  }
}

}  // namespace kor::designer
